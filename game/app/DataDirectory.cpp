#include "game/app/DataDirectory.h"

#include <cstdio>
#include <memory>

#include "engine/platform/store/DirectoryLock.h"
#include "engine/platform/store/FileSettingsStore.h"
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
  std::unique_ptr<engine::SettingsStore> store = engine::FileSettingsStore::Open(directory, error);
  if (!store) {
    std::fprintf(stderr, "tindalo: %s; progress will not be kept\n", error.c_str());
    Preference::StopSavesFromStart(error);
    return ReadableStore(directory);
  }
  static engine::DirectoryLock lock;  // held until the process ends
  if (lock.Acquire(directory, DATA_LOCK_WAIT_SECONDS, error)) return store;
  std::fprintf(stderr, "tindalo: %s; progress made in this copy is not saved\n", error.c_str());
  Preference::StopSavesFromStart(error, ANOTHER_COPY_PLAYING);
  return store;
}
