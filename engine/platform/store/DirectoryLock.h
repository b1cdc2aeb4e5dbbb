// Ownership of a data directory for one process: an advisory lock on a file in it, which the
// system releases when the process ends however it ends. A second copy of the program on the same
// directory finds the lock taken and must not write the settings there. A lock file that cannot
// serve (a directory, a link, a FIFO, another user's file) is named as such, not taken for a copy.
#pragma once

#include <string>

namespace engine {

class DirectoryLock {
 public:
  // The lock's file in the directory; its name starts with '.', which no settings key may.
  static constexpr const char* FILE_NAME = ".lock";

  enum class Outcome { Taken, HeldByAnother, Problem };

  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Takes the lock of `directory`, trying again for up to `waitSeconds` while another process
  // holds it (a copy that was just killed may not be fully gone). Anything but Taken sets `error`
  // to one line saying why.
  Outcome Take(const std::string& directory, double waitSeconds, std::string& error);
  bool Acquire(const std::string& directory, double waitSeconds, std::string& error) {
    return Take(directory, waitSeconds, error) == Outcome::Taken;
  }
  // Whether the held lock is still the directory's lock file: false when the directory (or the
  // file) was removed, and perhaps made again, since it was taken.
  bool StillHolds(const std::string& directory) const;
  void Release();
  bool held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace engine
