#include "game/progress/ProgressStore.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/platform/store/SettingsStore.h"

ProgressStore* ProgressStore::Instance() {
  if (ProgressStore* found = engine::Context::Find<ProgressStore>()) return found;
  ProgressStore& made = engine::Context::Get<ProgressStore>();
  made.Load();  // held before it loads, as a nested Instance() finds it
  return &made;
}

bool ProgressStore::HasInstance() { return engine::Context::Find<ProgressStore>() != nullptr; }

void ProgressStore::DropInstance() { engine::Context::Drop<ProgressStore>(); }

std::string ProgressStore::BackupKey(int index) {
  return std::string(KEY) + "_backup" + (index > 1 ? std::to_string(index) : std::string());
}

void ProgressStore::Load() {
  std::optional<std::string> text = engine::SettingsStore::Instance().GetString(KEY);
  if (!text) return;
  PlayerProgress::ReadResult result = PlayerProgress::Read(*text);
  if (!result.problems.empty()) {
    std::string why;
    for (const auto& problem : result.problems) why += (why.empty() ? "" : ", ") + problem;
    KeepUnreadable(*text, why);
  }
  PlayerProgress = std::move(result.progress);
}

bool ProgressStore::Save() {
  if (engine::SettingsStore::Instance().SetString(KEY, PlayerProgress.Write())) return true;
  engine::Debug::LogWarning(std::string("progress: could not write '") + KEY + "'; the previous copy stays");
  return false;
}

void ProgressStore::KeepUnreadable(const std::string& text, const std::string& why) {
  auto& store = engine::SettingsStore::Instance();
  int target = MAX_BACKUPS;
  for (int index = 1; index <= MAX_BACKUPS; ++index) {
    std::optional<std::string> kept = store.GetString(BackupKey(index));
    if (kept && *kept == text) return;
    if (!kept) {
      target = index;
      break;
    }
  }
  const std::string key = BackupKey(target);
  const std::string message = std::string("progress '") + KEY + "': unreadable (" + why + ")";
  if (store.SetString(key, text))
    engine::Debug::LogWarning(message + "; the stored text is kept under '" + key + "'");
  else
    engine::Debug::LogError(message + "; could not keep the stored text under '" + key + "'");
}
