#include "engine/platform/store/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace engine {

DirectoryLock::~DirectoryLock() {
  if (_fd >= 0) ::close(_fd);
}

bool DirectoryLock::Acquire(const std::string& directory, double waitSeconds, std::string& error) {
  if (_fd >= 0) return true;
  std::string path = directory + "/" + FILE_NAME;
  // Never through a link, never blocking on something that is not a file.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = path + " is not a regular file";
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      error = errno == EWOULDBLOCK ? "another copy of the program is using " + directory
                                   : "cannot lock " + path + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  _fd = fd;
  return true;
}

}  // namespace engine
