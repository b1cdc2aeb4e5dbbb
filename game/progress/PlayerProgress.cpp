#include "game/progress/PlayerProgress.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A count kept in a stored value: a non-negative integer that fits an int.
bool ReadCount(const Json& value, int& out) {
  if (!value.is_number_integer()) return false;
  const auto n = value.get<std::int64_t>();
  if (n < 0 || n > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(n);
  return true;
}

// {"index": n, …} with indexes and values in range; false when any entry is not.
bool ReadLevelMap(const Json& value, int lowest, int highest, std::map<int, int>& out) {
  if (!value.is_object()) return false;
  bool whole = true;
  for (const auto& [key, entry] : value.items()) {
    int index = 0, n = 0;
    const bool digits = !key.empty() && key.size() <= 9 &&
                        std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (digits) index = std::stoi(key);
    if (!digits || !ReadCount(entry, n) || n < lowest || n > highest) {
      whole = false;
      continue;
    }
    out[index] = n;
  }
  return whole;
}

Json LevelMap(const std::map<int, int>& map) {
  Json out = Json::object();
  for (auto [index, n] : map) out[std::to_string(index)] = n;
  return out;
}

bool ReadDays(const Json& days, std::set<long>& out) {
  if (!days.is_array()) return false;
  bool whole = true;
  for (const auto& day : days) {
    auto date = day.is_string() ? CalendarDate::Parse(day.get_ref<const std::string&>()) : std::nullopt;
    if (date)
      out.insert(date->DayNumber());
    else
      whole = false;
  }
  return whole;
}

bool ReadDaily(const Json& daily, PlayerProgress& progress) {
  if (!daily.is_object()) return false;
  bool whole = true;
  if (auto days = daily.find("won"); days != daily.end() && !ReadDays(*days, progress.DailyWon)) whole = false;
  if (auto days = daily.find("late"); days != daily.end() && !ReadDays(*days, progress.DailyLate)) whole = false;
  for (long day : progress.DailyWon) progress.DailyLate.erase(day);
  if (auto best = daily.find("best"); best != daily.end() && !ReadCount(*best, progress.BestStreak)) whole = false;
  return whole;
}

Json DayList(const std::set<long>& days) {
  Json out = Json::array();
  for (long day : days) out.push_back(CalendarDate::FromDayNumber(day).Text());
  return out;
}

// The longest run of consecutive days in `days`.
int LongestRun(const std::set<long>& days) {
  int longest = 0, run = 0;
  long last = 0;
  for (long day : days) {
    run = run > 0 && day == last + 1 ? run + 1 : 1;
    longest = std::max(longest, run);
    last = day;
  }
  return longest;
}

}  // namespace

PlayerProgress::ReadResult PlayerProgress::Read(std::string_view text) {
  ReadResult result;
  Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    result.problems.push_back(json.is_discarded() ? "not JSON" : "not a JSON object");
    return result;
  }
  PlayerProgress& p = result.progress;
  auto field = [&](const char* name, auto read) {
    auto it = json.find(name);
    if (it != json.end() && !read(*it)) result.problems.push_back(name);
  };
  field("stars", [&](const Json& v) { return ReadLevelMap(v, 1, 3, p.Stars); });
  field("best", [&](const Json& v) { return ReadLevelMap(v, 1, std::numeric_limits<int>::max(), p.Best); });
  field("daily", [&](const Json& v) { return ReadDaily(v, p); });
  field("stats", [&](const Json& v) {
    if (!v.is_object()) return false;
    bool whole = true;
    const std::pair<const char*, int*> counts[] = {{"wins", &p.Wins}, {"hints", &p.Hints}, {"pours", &p.Pours}};
    for (auto [name, target] : counts) {
      auto it = v.find(name);
      if (it != v.end() && !ReadCount(*it, *target)) whole = false;
    }
    return whole;
  });
  // A best streak below a run of the kept days (a value written by hand or by an older copy) is
  // raised to it, so the best never reads below the streak shown beside it.
  p.BestStreak = std::max(p.BestStreak, LongestRun(p.DailyWon));
  p.Unknown = std::string(text);
  return result;
}

std::string PlayerProgress::Write() const {
  // Over the value as it was read, so what a newer version wrote there goes back as it came.
  Json out = Unknown.empty() ? Json::object() : Json::parse(Unknown, nullptr, false);
  if (!out.is_object()) out = Json::object();
  out["stars"] = LevelMap(Stars);
  out["best"] = LevelMap(Best);
  Json& daily = out["daily"];
  if (!daily.is_object()) daily = Json::object();
  daily["won"] = DayList(DailyWon);
  daily["best"] = BestStreak;
  daily["late"] = DayList(DailyLate);
  Json& stats = out["stats"];
  if (!stats.is_object()) stats = Json::object();
  stats["wins"] = Wins;
  stats["hints"] = Hints;
  stats["pours"] = Pours;
  return out.dump();
}

std::uint64_t PlayerProgress::Digest() const {
  // FNV-1a over every number the value holds, each with the count before it.
  std::uint64_t value = 14695981039346656037ull;
  auto mix = [&value](long long n) { value = (value ^ static_cast<std::uint64_t>(n)) * 1099511628211ull; };
  mix(static_cast<long long>(Stars.size()));
  for (auto [index, n] : Stars) mix(index * 4 + n);
  mix(static_cast<long long>(Best.size()));
  for (auto [index, n] : Best) mix((static_cast<long long>(index) << 32) + n);
  mix(static_cast<long long>(DailyWon.size()));
  for (long day : DailyWon) mix(day);
  mix(static_cast<long long>(DailyLate.size()));
  for (long day : DailyLate) mix(day);
  mix(BestStreak);
  mix(Wins);
  mix(Hints);
  mix(Pours);
  mix(static_cast<long long>(Unknown.size()));
  return value;
}

void PlayerProgress::RecordWin(int level, int stars, int pours) {
  auto [star, newStar] = Stars.try_emplace(level, stars);
  if (!newStar) star->second = std::max(star->second, stars);
  auto [best, newBest] = Best.try_emplace(level, pours);
  if (!newBest) best->second = std::min(best->second, pours);
}

std::optional<long> PlayerProgress::LatestKeptDay() const {
  // From the latest day down, the first that lies within KEPT_DAYS of the day before it (or has
  // none before it): a day far beyond all the others is a clock set ahead, not the latest day.
  for (auto day = DailyWon.rbegin(); day != DailyWon.rend(); ++day) {
    auto before = std::next(day);
    if (before == DailyWon.rend() || *day - *before <= KEPT_DAYS) return *day;
  }
  return std::nullopt;
}

void PlayerProgress::RecordDailyWin(const CalendarDate& date) {
  const long day = date.DayNumber();
  if (DailyWon.count(day)) return;
  // A board for a day before the latest day won is shown as won but does not fill a streak in.
  if (std::optional<long> latest = LatestKeptDay(); latest && day < *latest) {
    DailyLate.insert(day);
  } else {
    DailyLate.erase(day);
    DailyWon.insert(day);
  }
  if (std::optional<long> latest = LatestKeptDay()) {
    const long oldest = *latest - KEPT_DAYS;
    while (!DailyWon.empty() && *DailyWon.begin() < oldest) DailyWon.erase(DailyWon.begin());
    while (!DailyLate.empty() && *DailyLate.begin() < oldest) DailyLate.erase(DailyLate.begin());
  }
  if (!DailyWon.count(day)) return;
  int run = 0;
  for (long d = day; DailyWon.count(d); --d) ++run;
  for (long d = day + 1; DailyWon.count(d); ++d) ++run;
  BestStreak = std::max(BestStreak, run);
}

int PlayerProgress::Streak(const CalendarDate& today) const {
  long day = today.DayNumber();
  if (!DailyWon.count(day)) --day;
  int run = 0;
  for (; DailyWon.count(day); --day) ++run;
  return run;
}

int PlayerProgress::ThreeStarLevels() const {
  return static_cast<int>(
      std::count_if(Stars.begin(), Stars.end(), [](const auto& entry) { return entry.second == 3; }));
}
