/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them as one JSON
 * document in the settings store. The public calls that use the lists go through EnsureLoaded
 * first, which reads the stored document once, and a change rewrites the whole document through
 * Save. Stored text that fails the shape check is copied to a backup key before anything may
 * replace it. Nothing here removes an entry when its time passes: Pending filters by the clock,
 * and CancelAllNotifications empties the list.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/platform/store/SettingsStore.h"
#include "sdk/config/WallClock.h"

namespace sdk {
namespace {

using json = nlohmann::ordered_json;

// Doubles as the equality test in RegisterNotificationChannel: a field left out here would be
// neither stored nor noticed when it changes.
json ChannelJson(const NotificationChannel& c) {
  return {{"id", c.Id},
          {"name", c.Name},
          {"description", c.Description},
          {"importance", static_cast<int>(c.Importance)},
          {"canBypassDnd", c.CanBypassDnd},
          {"canShowBadge", c.CanShowBadge},
          {"enableLights", c.EnableLights},
          {"enableVibration", c.EnableVibration},
          {"vibrationPattern", c.VibrationPattern},
          {"lockScreenVisibility", static_cast<int>(c.LockScreenVisibility)}};
}

NotificationChannel ChannelFrom(const json& j) {
  NotificationChannel c;
  c.Id = j.value("id", "");
  c.Name = j.value("name", "");
  c.Description = j.value("description", "");
  // Clamped before the cast so that a stored number outside the range still gives a known value: 9
  // becomes 3.
  c.Importance = static_cast<NotificationImportance>(std::clamp(j.value("importance", 2), 0, 3));
  c.CanBypassDnd = j.value("canBypassDnd", false);
  c.CanShowBadge = j.value("canShowBadge", true);
  c.EnableLights = j.value("enableLights", false);
  c.EnableVibration = j.value("enableVibration", true);
  if (j.contains("vibrationPattern") && j["vibrationPattern"].is_array())
    for (auto& v : j["vibrationPattern"])
      if (v.is_number_integer()) c.VibrationPattern.push_back(v.get<long>());
  c.LockScreenVisibility = static_cast<LockScreenVisibility>(std::clamp(j.value("lockScreenVisibility", 2), 0, 2));
  return c;
}

// The order of the tests matters: on a const object, operator[] needs the key to exist, so
// contains comes before each lookup.
bool IsNotificationJson(const json& n) {
  return n.is_object() && n.contains("id") && n["id"].is_number_integer() && n.contains("fireAt") &&
         n["fireAt"].is_number_integer() && n.contains("title") && n["title"].is_string() && n.contains("text") &&
         n["text"].is_string() && n.contains("channel") && n["channel"].is_string();
}

// All or nothing: one bad entry rejects the whole document, and EnsureLoaded then sets the text
// aside instead of loading part of it. The unchecked lookups there rely on this test.
bool IsScheduleJson(const json& doc) {
  if (!doc.is_object() || !doc.contains("channels") || !doc["channels"].is_array() || !doc.contains("notifications") ||
      !doc["notifications"].is_array())
    return false;
  for (auto& c : doc["channels"])
    if (!c.is_object() || !c.contains("id") || !c["id"].is_string()) return false;
  for (auto& n : doc["notifications"])
    if (!IsNotificationJson(n)) return false;
  return true;
}

}  // namespace

LocalNotifications::LocalNotifications() = default;

LocalNotifications& LocalNotifications::Get() { return engine::Context::Get<LocalNotifications>(); }

void LocalNotifications::EnsureLoaded() {
  if (_loaded) return;
  // Set before the work, so a failed load is not tried again by the next call.
  _loaded = true;
  auto& store = engine::SettingsStore::Instance();
  auto text = store.GetString(StoreKey);
  if (!text) return;
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !IsScheduleJson(doc)) {
    // Keep the unreadable text aside rather than overwrite it with the next save: under the first
    // backup key that holds it already or is free; while it cannot be kept, nothing is saved.
    for (int index = 1; index <= MAX_BACKUPS; ++index) {
      // The first backup uses BackupKey itself, the second BackupKey followed by 2, and so on. A
      // key already holding this same text counts as success, so repeated starts do not use up
      // further keys.
      const std::string key = BackupKey + (index > 1 ? std::to_string(index) : std::string());
      std::optional<std::string> kept = store.GetString(key);
      if ((kept && *kept == *text) || (!kept && store.SetString(key, *text))) {
        engine::Debug::LogWarning("notifications: the stored schedule is unreadable; kept under " + key +
                                  " and starting empty");
        // The text is kept, so saving stays allowed and the next Save replaces the unreadable
        // schedule.
        return;
      }
      // The key was free but the write failed, so the search stops here. A key taken by a
      // different text moves on to the next index instead.
      if (!kept) break;
    }
    // Reached when a write failed or every backup key holds another text. Changes then live in
    // memory only for this run.
    _holdSaves = true;
    engine::Debug::LogError(
        "notifications: the stored schedule is unreadable and could not be kept aside; it is "
        "not written over in this run");
    return;
  }
  for (auto& c : doc["channels"]) _channels.push_back(ChannelFrom(c));
  for (auto& n : doc["notifications"]) {
    ScheduledNotification s;
    s.Id = n["id"].get<int>();
    s.ChannelId = n["channel"].get<std::string>();
    s.Content = {n["title"].get<std::string>(), n["text"].get<std::string>(), n["fireAt"].get<std::int64_t>()};
    // New ids continue above the highest stored one: with 3 and 7 loaded, the next is at least 8,
    // so no loaded id is handed out twice.
    _nextId = std::max(_nextId, s.Id + 1);
    _scheduled.push_back(std::move(s));
  }
}

// Writes the complete state, not a change to it. fireAtText is a readable copy of fireAt that
// loading ignores. A failed write is only logged, and the lists in memory stay as they are.
void LocalNotifications::Save() {
  if (_holdSaves) return;
  json doc = {{"channels", json::array()}, {"notifications", json::array()}};
  for (auto& c : _channels) doc["channels"].push_back(ChannelJson(c));
  for (auto& s : _scheduled)
    doc["notifications"].push_back({{"id", s.Id},
                                    {"channel", s.ChannelId},
                                    {"title", s.Content.Title},
                                    {"text", s.Content.Text},
                                    {"fireAt", s.Content.FireTime},
                                    {"fireAtText", WallClock::FormatUtc(s.Content.FireTime)}});
  if (!engine::SettingsStore::Instance().SetString(StoreKey, doc.dump(1)))
    engine::Debug::LogWarning("notifications: could not store the schedule");
}

// Adds the channel, or replaces the one with the same id in its place in the list. An identical
// registration returns before Save, so repeating it at each start costs no write.
void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  EnsureLoaded();
  auto it = std::find_if(_channels.begin(), _channels.end(), [&](auto& c) { return c.Id == channel.Id; });
  if (it != _channels.end() && ChannelJson(*it) == ChannelJson(channel)) return;  // stored as it is
  if (it != _channels.end())
    *it = channel;
  else
    _channels.push_back(channel);
  Save();
}

// Returns the new id, or -1 when the channel was not registered beforehand. The fire time is not
// checked: one already past is stored too, but Pending leaves it out.
int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
  EnsureLoaded();
  bool known = std::any_of(_channels.begin(), _channels.end(), [&](auto& c) { return c.Id == channelId; });
  if (!known) {
    engine::Debug::LogWarning("notifications: no channel '" + channelId + "'; the notification is dropped");
    return -1;
  }
  int id = _nextId++;
  _scheduled.push_back({id, channelId, notification});
  Save();
  return id;
}

// Channels and the id counter are left alone, so ids handed out later in this run do not repeat
// cancelled ones.
void LocalNotifications::CancelAllNotifications() {
  EnsureLoaded();
  if (_scheduled.empty()) return;  // nothing to write (each write waits for the disk)
  _scheduled.clear();
  Save();
}

// Refers to the live list, past entries included; a later send or cancel changes it.
const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() {
  EnsureLoaded();
  return _scheduled;
}

std::vector<ScheduledNotification> LocalNotifications::Pending() {
  EnsureLoaded();
  std::vector<ScheduledNotification> out;
  std::int64_t now = WallClock::NowSeconds();
  for (auto& s : _scheduled)
    if (s.Content.FireTime > now) out.push_back(s);
  return out;
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() {
  EnsureLoaded();
  return _channels;
}

}  // namespace sdk
