// The single owner of the live PlayerProgress, kept under a settings-store key of its own so the
// saved record's layout never changes. It is saved at the end of every frame that changed it (and
// at once after a win); a failed save is tried again once a second and told to the player with the
// record's notice. A stored text that cannot be read (whole or in part) is kept under a backup key
// before its readable parts are used; while it cannot be kept, the key is not written over.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/progress/PlayerProgress.h"

namespace engine {
class Context;
}  // namespace engine

class ProgressStore {
 public:
  static constexpr const char* KEY = "tindalo_progress";
  // Unreadable texts go to KEY + "_backup", then "_backup2" … up to MAX_BACKUPS (the oldest then
  // makes room).
  static constexpr int MAX_BACKUPS = 20;
  // How long after a failed save (or a backup that could not be written) it is tried again.
  static constexpr double RETRY_SECONDS = 1.0;

  ::PlayerProgress PlayerProgress;

  static ProgressStore* Instance();
  // True once Instance() has made this run's instance (it lives in the run's context).
  static bool HasInstance();
  // Forgets the instance, so the next Instance() loads again. For tests.
  static void DropInstance();

  // Writes the value now when it differs from the text last written; true when the store holds
  // the live progress afterwards. A failure is tried again by SaveIfChanged.
  bool Save();
  // At the end of every frame: saves a change, or tries a failed save again once its time comes.
  void SaveIfChanged();
  // True while the progress is not being kept (a save failed, or the stored text is unreadable and
  // could not be kept aside).
  bool Failing() const { return _failing || _unkept.has_value(); }
  static std::string BackupKey(int index);

 private:
  friend class engine::Context;
  ProgressStore() = default;
  void Load();
  bool KeepUnreadable(const std::string& text, const std::string& why);
  bool Write(const std::string& text);

  bool _stopped = false;  // the stored value could not be read at all: it is left as it is
  bool _failing = false;
  double _retryAt = 0;
  std::string _savedText, _renderBuffer;
  // The digest of the progress as it was last found saved; none after a failure.
  std::optional<std::uint64_t> _checkedDigest;
  // The unreadable text found at the load while it could not be kept aside, with why.
  std::optional<std::pair<std::string, std::string>> _unkept;
};
