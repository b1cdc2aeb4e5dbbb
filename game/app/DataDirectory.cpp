#include "game/app/DataDirectory.h"

#include <cstdio>
#include <memory>

#include "engine/platform/store/FileSettingsStore.h"
#include "engine/platform/store/GuardedStore.h"
#include "game/state/Preference.h"

namespace {

// Read-only media still give the stored record; a directory that cannot even be read gives none.
std::unique_ptr<engine::SettingsStore> ReadableStore(const std::string& directory) {
  std::string error;
  if (auto store = engine::FileSettingsStore::OpenExisting(directory, error)) return store;
  return std::make_unique<engine::MemorySettingsStore>();
}

}  // namespace

std::unique_ptr<engine::SettingsStore> OpenDataDirectory(const std::string& directory) {
  std::string error;
  std::unique_ptr<engine::FileSettingsStore> files = engine::FileSettingsStore::Open(directory, error);
  if (!files) {
    std::fprintf(stderr, "tindalo: %s; progress will not be kept\n", error.c_str());
    Preference::StopSavesFromStart(error);
    auto guarded = std::make_unique<engine::GuardedStore>(ReadableStore(directory));
    guarded->Disown(error);
    return guarded;
  }
  const engine::DirectoryLock::Outcome lock = files->TakeLock(DATA_LOCK_WAIT_SECONDS, error);
  auto guarded = std::make_unique<engine::GuardedStore>(std::move(files));
  if (lock == engine::DirectoryLock::Outcome::Taken) return guarded;
  const bool anotherCopy = lock == engine::DirectoryLock::Outcome::HeldByAnother;
  std::fprintf(stderr, "tindalo: %s; progress made in this copy is not saved\n", error.c_str());
  // Only a lock held by a running copy means another copy; any other problem is named as it is.
  Preference::StopSavesFromStart(error, anotherCopy ? ANOTHER_COPY_PLAYING : Preference::CANNOT_SAVE);
  guarded->Disown(error);
  return guarded;
}
