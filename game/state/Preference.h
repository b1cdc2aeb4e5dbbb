// The single owner of the live saved record. The first Instance() makes a new record and loads
// the stored one over it; SaveData writes it back to the settings store, SaveIfChanged (at the end
// of every frame) only when it changed. A save first checks that the stored text is still the one
// this copy read or wrote, so a record another copy moved on is never taken back. Text that
// cannot be read is kept under a backup key before a new record replaces it; while that backup
// cannot be written, the record is not written either (both are tried again once a second).
#pragma once

#include <cstdint>
#include <optional>

#include <memory>
#include <string>

#include "game/state/DataGame.h"

namespace engine {
class Context;
}  // namespace engine

class Preference {
 public:
  // The settings-store key of the record.
  static constexpr const char* RECORD_KEY = "tindaloquorvex";
  // Unreadable stored texts go to DATA + this suffix, then to numbered keys after it (…_backup2).
  static constexpr const char* BACKUP_SUFFIX = "_backup";
  static constexpr int MAX_BACKUPS = 100;
  // How long after a failed save the store is tried again.
  static constexpr double RETRY_SECONDS = 1.0;
  // Failed saves in a row after which the player is told that progress is not being kept.
  static constexpr int FAILURES_TOLD = 3;

  std::string DATA = RECORD_KEY;
  ::DataGame DataGame;

  static Preference* Instance();
  // True once Instance() has created the single instance (nothing is loaded before that).
  static bool HasInstance();
  // Forgets the instance and a stop decided at the start, so the next Instance() loads from the
  // store again. For tests.
  static void DropInstance();

  void LoadData();
  void FixData();
  void SaveData();
  // Saves when the record differs from the text last written: every gain is kept, and the changes
  // of one frame make one save.
  void SaveIfChanged();

  // Empty while progress is saved; otherwise the key of the line that tells the player it is not
  // (the record's own problem, else that of the store every other value goes through).
  std::string SaveProblem() const;
  // Stops every save of the record for the rest of the run; `why` goes to the log, the player is
  // told that progress cannot be kept.
  void StopSaves(const std::string& why, const std::string& playerLine = CANNOT_SAVE);
  // The same, decided before the record is loaded (the program's start): the instance made next
  // reads the stored record and never writes it.
  static void StopSavesFromStart(const std::string& why, const std::string& playerLine = CANNOT_SAVE);
  // The line of a copy that found the record written by another copy (its key in the language tables).
  static constexpr const char* ANOTHER_COPY_SAVED = "save.otherwindow";
  // The line of a browser tab whose record another tab took over.
  static constexpr const char* ANOTHER_TAB_PLAYING = "save.othertab";
  // The line the player sees when progress cannot be kept.
  static constexpr const char* CANNOT_SAVE = "save.cannot";
  // The line of a copy started while another copy owns the data directory.
  static constexpr const char* ANOTHER_COPY_PLAYING = "save.othercopy";

  // The key backup number `index` (1, 2, …) of the record goes to.
  std::string BackupKey(int index) const;

 private:
  friend class engine::Context;
  Preference() = default;
  // Stores `text` under the first free backup key, unless an earlier backup holds the same text;
  // when all MAX_BACKUPS keys are taken, the oldest backup is dropped to make room for it.
  // False when the text could not be kept.
  bool KeepUnreadable(const std::string& text, const std::string& why);
  void Write(const std::string& text);
  // Tries again to keep aside the unreadable text found at the load; true once it is kept.
  bool KeepPendingBackup();

  struct StopReason {
    std::string why, playerLine;
  };
  // Decided by the program's start (the data directory), before the first boot; it holds for the
  // life of the process, like the directory's lock it comes from.
  static inline std::unique_ptr<StopReason> _stopFromStart;
  bool _isLoad = false;
  bool _savesStopped = false;
  int _failedWrites = 0;  // failed saves in a row
  double _retryAt = 0;
  std::string _saveProblem;
  // The unreadable text found at the load while it could not be kept aside, with why.
  std::optional<std::pair<std::string, std::string>> _unkept;
  std::string _savedText, _renderBuffer;  // the text last written; the render compared with it
  // The digest of the record as it was last rendered and found saved; none after any other write.
  std::optional<std::uint64_t> _checkedDigest;
};
