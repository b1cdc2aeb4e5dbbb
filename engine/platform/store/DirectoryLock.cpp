/*
 * Take opens or creates the lock file and polls flock on it; the open descriptor kept in _fd is
 * the lock itself, so Release only has to close it. StillHolds compares that descriptor with
 * whatever now stands at the file's name, because a lock on a deleted file keeps nobody out.
 */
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
namespace {

// What stands at the lock's name when it is not a regular file, in the words of `ls -l`.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// Why the lock file at `path` could not be opened, named for what it is.
std::string OpenProblem(const std::string& path, int error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return path + " is " + KindOf(st.st_mode);
  if (error == EACCES && ::lstat(path.c_str(), &st) == 0 && st.st_uid != ::geteuid())
    return path + " belongs to another user (uid " + std::to_string(st.st_uid) + ") and cannot be opened";
  return "cannot open " + path + ": " + std::strerror(error);
}

}  // namespace

DirectoryLock::~DirectoryLock() { Release(); }

void DirectoryLock::Release() {
  // Closing drops the flock. The file stays in place: were it unlinked, two processes could each
  // lock a different file of the same name.
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

DirectoryLock::Outcome DirectoryLock::Take(const std::string& directory, double waitSeconds, std::string& error) {
  // A held lock answers Taken without looking at `directory`, so taking it anew needs Release
  // first.
  if (_fd >= 0) return Outcome::Taken;
  std::string path = directory + "/" + FILE_NAME;
  // Never through a link, never blocking on something that is not a file.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    error = OpenProblem(path, errno);
    return Outcome::Problem;
  }
  struct stat st {};
  // The type is checked on the open descriptor, so a swap of the name cannot slip in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = path + " is " + KindOf(st.st_mode);
    return Outcome::Problem;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  // With 0.05 s, tries fall near 0, 20, 40 and 60 ms, and the last one gives up; with 0 there is a
  // single try.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      const bool held = errno == EWOULDBLOCK;
      error = held ? "another copy of the program is using " + directory
                   : "cannot lock " + path + ": " + std::strerror(errno);
      ::close(fd);
      return held ? Outcome::HeldByAnother : Outcome::Problem;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  _fd = fd;
  return Outcome::Taken;
}

bool DirectoryLock::StillHolds(const std::string& directory) const {
  if (_fd < 0) return false;
  struct stat held {
  }, named{};
  if (::fstat(_fd, &held) != 0 || held.st_nlink == 0) return false;
  const std::string path = directory + "/" + FILE_NAME;
  // Device and inode together identify a file, and lstat makes a link at the name count as a
  // different one.
  return ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

}  // namespace engine
