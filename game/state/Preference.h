// The single owner of the live saved record. The first Instance() makes a new record and loads
// the stored one over it; SaveData writes it back to the settings store. Text that cannot be read
// is kept under a backup key before a new record replaces it, so no stored progress is lost.
#pragma once

#include <memory>
#include <string>

#include "game/state/DataGame.h"

class Preference {
 public:
  // The settings-store key of the record.
  static constexpr const char* RECORD_KEY = "tindaloquorvex";
  // Unreadable stored texts go to DATA + this suffix, then to numbered keys after it (…_backup2).
  static constexpr const char* BACKUP_SUFFIX = "_backup";
  static constexpr int MAX_BACKUPS = 100;

  std::string DATA = RECORD_KEY;
  ::DataGame DataGame;

  static Preference* Instance();
  // True once Instance() has created the single instance (nothing is loaded before that).
  static bool HasInstance() { return _instance != nullptr; }
  // Forgets the instance, so the next Instance() loads from the store again. For tests.
  static void DropInstance() { _instance.reset(); }

  void LoadData();
  void FixData();
  void SaveData();

  // The key backup number `index` (1, 2, …) of the record goes to.
  std::string BackupKey(int index) const;

 private:
  Preference() = default;
  // Stores `text` under the first free backup key, unless an earlier backup holds the same text;
  // when all MAX_BACKUPS keys are taken, the oldest backup is dropped to make room for it.
  void KeepUnreadable(const std::string& text, const std::string& why);

  static std::unique_ptr<Preference> _instance;
  bool _isLoad = false;
};
