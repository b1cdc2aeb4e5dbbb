// Ownership of a data directory for one process: an advisory lock on a file in it, which the
// system releases when the process ends however it ends. A second copy of the program on the same
// directory finds the lock taken and must not write the settings there.
#pragma once

#include <string>

namespace engine {

class DirectoryLock {
 public:
  // The lock's file in the directory; its name starts with '.', which no settings key may.
  static constexpr const char* FILE_NAME = ".lock";

  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Takes the lock of `directory`, trying again for up to `waitSeconds` while another process
  // holds it (a copy that was just killed may not be fully gone). False with `error` saying why.
  bool Acquire(const std::string& directory, double waitSeconds, std::string& error);
  bool held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace engine
