// The single owner of the live PlayerProgress, kept under a settings-store key of its own so the
// saved record's layout never changes. A stored text that cannot be read (whole or in part) is
// kept under a backup key before its readable parts are used, so nothing earned is lost.
#pragma once

#include <memory>
#include <string>

#include "game/progress/PlayerProgress.h"

namespace engine {
class Context;
}  // namespace engine

class ProgressStore {
 public:
  static constexpr const char* KEY = "tindalo_progress";
  // Unreadable texts go to KEY + "_backup", then "_backup2" … up to MAX_BACKUPS; the last is reused.
  static constexpr int MAX_BACKUPS = 20;

  ::PlayerProgress PlayerProgress;

  static ProgressStore* Instance();
  // True once Instance() has made this run's instance (it lives in the run's context).
  static bool HasInstance();
  // Forgets the instance, so the next Instance() loads again. For tests.
  static void DropInstance();

  // Writes the value atomically; false (the old text kept) when the store refuses.
  bool Save();
  static std::string BackupKey(int index);

 private:
  friend class engine::Context;
  ProgressStore() = default;
  void Load();
  void KeepUnreadable(const std::string& text, const std::string& why);
};
