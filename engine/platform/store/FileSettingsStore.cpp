#include "engine/platform/store/FileSettingsStore.h"

#include "engine/core/Log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

bool MakeDirectories(const std::string& dir, std::string& error) {
  std::string partial;
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    pos = dir.find('/', pos + 1);
    partial = dir.substr(0, pos);
    if (partial.empty()) continue;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot create data directory " + dir + ": " + std::strerror(errno);
      return false;
    }
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "data directory " + dir + " is not a directory";
    return false;
  }
  return true;
}

bool CanWrite(const std::string& dir, std::string& error) {
  std::string probe = dir + "/.probe-" + std::to_string(::getpid());
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) {
    error = "cannot write in data directory " + dir + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// The number that `text` spells in decimal digits only, or -1.
long Digits(std::string_view text) {
  if (text.empty() || text.size() > 9) return -1;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The process id in a temporary name, ".KEY.tmp-PID-N" of a save or ".probe-PID" of the
// directory check; 0 for any other name.
long OwnerOf(std::string_view name) {
  if (name.rfind(".probe-", 0) == 0) return std::max(Digits(name.substr(7)), 0L);
  std::size_t tmp = name.rfind(".tmp-");
  if (name.empty() || name[0] != '.' || tmp == std::string_view::npos || tmp < 2 ||
      !SettingsStore::IsValidKey(name.substr(1, tmp - 1)))
    return 0;
  std::string_view rest = name.substr(tmp + 5);
  std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || Digits(rest.substr(dash + 1)) < 0) return 0;
  return std::max(Digits(rest.substr(0, dash)), 0L);
}

// Removes the temporary files of saves that never finished: their process is gone (a kill or a
// crash between writing and renaming), or they are older than any save takes.
int SweepStaleTemporaries(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  const long self = static_cast<long>(::getpid());
  const std::time_t now = std::time(nullptr);
  while (dirent* entry = ::readdir(d)) {
    std::string name = entry->d_name;
    long pid = OwnerOf(name);
    if (pid <= 0 || pid == self) continue;
    std::string path = dir;
    path.append("/").append(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    bool ownerGone = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    bool old = now - st.st_mtime > FileSettingsStore::STALE_TEMPORARY_SECONDS;
    if ((ownerGone || old) && ::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
}

void FlushDirectory(const std::string& dir, const FileOps& ops) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ops.fsync(fd);
  ::close(fd);
}

}  // namespace

FileOps FileOps::System() {
  FileOps ops;
  ops.write = [](int fd, const char* data, unsigned long size) -> long { return ::write(fd, data, size); };
  ops.fsync = [](int fd) { return ::fsync(fd); };
  ops.rename = [](const char* from, const char* to) { return ::rename(from, to); };
  return ops;
}

std::string FileSettingsStore::DefaultDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/tindalo";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tindalo";
}

std::unique_ptr<FileSettingsStore> FileSettingsStore::Open(const std::string& directory, std::string& error,
                                                           FileOps ops) {
  std::string dir = directory;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir.empty()) {
    error = "data directory is empty";
    return nullptr;
  }
  if (!MakeDirectories(dir, error) || !CanWrite(dir, error)) return nullptr;
  if (int removed = SweepStaleTemporaries(dir))
    Debug::LogWarning("settings: removed " + std::to_string(removed) + " unfinished save file" +
                      (removed == 1 ? "" : "s") + " from " + dir);
  return std::unique_ptr<FileSettingsStore>(new FileSettingsStore(dir, std::move(ops)));
}

std::unique_ptr<FileSettingsStore> FileSettingsStore::OpenExisting(const std::string& directory, std::string& error) {
  struct stat st {};
  if (directory.empty() || ::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "data directory " + directory + " is not a directory";
    return nullptr;
  }
  return std::unique_ptr<FileSettingsStore>(new FileSettingsStore(directory, FileOps::System()));
}

DirectoryLock::Outcome FileSettingsStore::TakeLock(double waitSeconds, std::string& error) {
  DirectoryLock::Outcome outcome = _lock.Take(_dir, waitSeconds, error);
  _locks = outcome == DirectoryLock::Outcome::Taken;
  return outcome;
}

bool FileSettingsStore::StillOwned(std::string& why) {
  why = _lost;
  return _lost.empty();
}

bool FileSettingsStore::ReadyToWrite() {
  if (!_lost.empty()) return false;
  struct stat st {};
  if (::stat(_dir.c_str(), &st) != 0 && errno == ENOENT) {
    std::string why;
    if (!MakeDirectories(_dir, why)) return false;
    Debug::LogWarning("settings: the data directory " + _dir + " was gone; it is made again");
  }
  if (!_locks || _lock.StillHolds(_dir)) return true;
  // The directory (or its lock file) was removed since the lock was taken: the lock held is no
  // longer the directory's, and another copy may have started on it meanwhile.
  _lock.Release();
  std::string error;
  DirectoryLock::Outcome outcome = _lock.Take(_dir, 0, error);
  if (outcome == DirectoryLock::Outcome::Taken) {
    Debug::LogWarning("settings: the lock of " + _dir + " was gone; it is taken again");
    return true;
  }
  if (outcome == DirectoryLock::Outcome::HeldByAnother) {
    _lost = error;
    Debug::LogError("settings: " + error + " since its lock was made again; nothing more is written");
  }
  return false;
}

StoredValue FileSettingsStore::Read(std::string_view key) {
  if (!IsValidKey(key)) return {};
  std::string path = _dir + "/" + std::string(key);
  // Non-blocking, so that a FIFO in the key's place cannot hold the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0 && errno == ENOENT) {
    _unreadable.erase(std::string(key));
    return {};
  }
  std::string value, why;
  if (fd < 0) {
    why = std::strerror(errno);
  } else {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
      why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
      why = "not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > MAX_VALUE_BYTES)
      why = "larger than the " + std::to_string(MAX_VALUE_BYTES >> 20) + " MiB a value may hold";
  }
  char buf[16384];
  while (why.empty()) {
    long n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = std::strerror(errno);
    if (n <= 0) break;
    value.append(buf, static_cast<std::size_t>(n));
    if (value.size() > MAX_VALUE_BYTES)
      why = "larger than the " + std::to_string(MAX_VALUE_BYTES >> 20) + " MiB a value may hold";
  }
  if (fd >= 0) ::close(fd);
  if (why.empty()) {
    if (_unreadable.erase(std::string(key))) Debug::LogWarning("settings: " + path + " reads again; it may be written");
    return {ReadStatus::Value, std::move(value)};
  }
  // The value exists but cannot be read: it must not be mistaken for a missing one and then
  // overwritten, so saves under this key are refused until it reads again.
  if (_unreadable.insert(std::string(key)).second)
    Debug::LogError("settings: cannot read " + path + " (" + why + "); it is kept and not overwritten");
  return {ReadStatus::Unreadable, {}};
}

std::optional<std::string> FileSettingsStore::GetString(std::string_view key) {
  StoredValue stored = Read(key);
  if (stored.status != ReadStatus::Value) return std::nullopt;
  return std::move(stored.text);
}

bool FileSettingsStore::Refused(std::string_view key) {
  return _unreadable.count(std::string(key)) && Read(key).status == ReadStatus::Unreadable;
}

bool FileSettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!IsValidKey(key) || !ReadyToWrite() || Refused(key)) return false;
  std::string target = _dir + "/" + std::string(key);
  // The temporary name starts with '.', which no key may, so it never shadows a key. It is made
  // new: a file or a link someone left at that name is never opened or followed.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = _dir + "/." + std::string(key) + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  auto abandon = [&] {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  const char* data = value.data();
  std::size_t left = value.size();
  while (left > 0) {
    long n = _ops.write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon();
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // A failed flush leaves the file's state unknown: the save fails and the file is dropped.
  if (_durable && _ops.fsync(fd) != 0) return abandon();
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (_ops.rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (_durable) FlushDirectory(_dir, _ops);
  return true;
}

bool FileSettingsStore::DeleteKey(std::string_view key) {
  if (!IsValidKey(key) || !ReadyToWrite() || Refused(key)) return false;
  return ::unlink((_dir + "/" + std::string(key)).c_str()) == 0;
}

}  // namespace engine
