// Desktop settings store: each key is a file of the same name in the data directory. A save
// writes a temporary file beside it, flushes it to disk, renames it over the old file and flushes
// the directory; any failure removes the temporary file, keeps the old value and reports false.
// The temporary file is made new (never opened through a link or over an existing file). A value
// that exists but cannot be read is reported and not overwritten until it reads again. Opening the
// store removes the temporary files that interrupted saves left behind. A data directory removed
// while the game runs is made again by the next save, and its lock taken again before any write.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>

#include "engine/platform/store/DirectoryLock.h"
#include "engine/platform/store/SettingsStore.h"

namespace engine {

// The system calls a save makes, replaceable so tests can make each one fail in turn.
struct FileOps {
  std::function<long(int fd, const char* data, unsigned long size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(const char* from, const char* to)> rename;
  static FileOps System();
};

class FileSettingsStore final : public SettingsStore {
 public:
  // A value file larger than this, or one that is not a regular file, counts as unreadable.
  static constexpr std::size_t MAX_VALUE_BYTES = std::size_t{16} << 20;
  // A temporary file whose process still runs is swept once it is older than this.
  static constexpr long STALE_TEMPORARY_SECONDS = 3600;

  // Creates the directory (and parents) when missing and checks it can be written.
  // On failure returns nullptr and sets `error` to one line saying why.
  static std::unique_ptr<FileSettingsStore> Open(const std::string& directory, std::string& error,
                                                 FileOps ops = FileOps::System());

  // The store of an existing directory that may not be writable (read-only media): values are
  // read, saves fail. nullptr when `directory` is not a directory.
  static std::unique_ptr<FileSettingsStore> OpenExisting(const std::string& directory, std::string& error);

  // Takes the directory's lock for this store: from then on every write first checks that the
  // lock is still the directory's (taking it again when the directory was made again), and a
  // store whose lock another copy took writes nothing more.
  DirectoryLock::Outcome TakeLock(double waitSeconds, std::string& error);
  bool StillOwned(std::string& why) override;

  StoredValue Read(std::string_view key) override;
  std::optional<std::string> GetString(std::string_view key) override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override;
  const std::string& directory() const { return _dir; }
  // When false, saves skip both flushes (for measuring their cost only).
  void SetDurable(bool durable) { _durable = durable; }

  // The data directory of the desktop build: $XDG_DATA_HOME/tindalo or ~/.local/share/tindalo.
  static std::string DefaultDirectory();

 private:
  FileSettingsStore(std::string dir, FileOps ops) : _dir(std::move(dir)), _ops(std::move(ops)) {}
  // The directory is there (made again if it went) and, when this store locks it, locked by it.
  bool ReadyToWrite();
  // A key read as unreadable is refused until it reads again (or is gone).
  bool Refused(std::string_view key);
  std::string _dir;
  DirectoryLock _lock;
  bool _locks = false;
  std::string _lost;  // why another copy owns the directory now; empty while this one does
  FileOps _ops;
  bool _durable = true;
  unsigned _counter = 0;
  std::unordered_set<std::string> _unreadable;
};

}  // namespace engine
