#include "sdk/config/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sdk {
namespace {

// `fd`'s file is a regular one (its length then goes to `bytes`, when asked for); otherwise closes
// it and says why.
bool IsRegular(int fd, const std::string& path, std::string& why, std::size_t* bytes = nullptr) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    why = "cannot read " + path + ": " + std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    why = path + " is not a regular file";
  else {
    if (bytes) *bytes = static_cast<std::size_t>(st.st_size);
    return true;
  }
  ::close(fd);
  return false;
}

std::string SizeText(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> RegularFile::Read(const std::string& path, std::size_t maxBytes, std::string& why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::size_t length = 0;
  if (!IsRegular(fd, path, why, &length)) return std::nullopt;
  // The buffer starts at the file's length (a small file costs a small buffer, not the cap) and
  // grows should the file grow meanwhile; the read stops one byte past the cap.
  const std::size_t limit = maxBytes + 1;
  std::string body(std::min(limit, length + 1), '\0');
  std::size_t got = 0;
  while (got < limit) {
    if (got == body.size()) body.resize(std::min(limit, 2 * body.size()));
    ssize_t n = ::read(fd, body.data() + got, body.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = "cannot read " + path + ": " + std::strerror(errno);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (why.empty() && got > maxBytes) why = path + " is larger than " + SizeText(maxBytes);
  if (!why.empty()) return std::nullopt;
  body.resize(got);
  return body;
}

bool RegularFile::Append(const std::string& path, std::string_view text, std::size_t maxBytes, std::string& why) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(path.c_str(), kFlags, 0644);
    if (fd < 0) {
      why = errno == ELOOP ? path + " is a link" : "cannot open " + path + ": " + std::strerror(errno);
      return false;
    }
    if (!IsRegular(fd, path, why)) return false;
    struct stat st {};
    ::fstat(fd, &st);
    // A hard link is a name of some other file: appending would write into that file.
    if (st.st_nlink > 1) {
      ::close(fd);
      why = path + " is a hard link to another file";
      return false;
    }
    if (attempt == 0 && st.st_size > 0 && static_cast<std::size_t>(st.st_size) + text.size() > maxBytes) {
      ::close(fd);
      std::string aside = path + ".1";
      if (std::rename(path.c_str(), aside.c_str()) != 0) {
        why = "cannot move " + path + " aside: " + std::strerror(errno);
        return false;
      }
      continue;
    }
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (!ok) why = "cannot append to " + path + ": " + std::strerror(errno);
    ::close(fd);
    return ok;
  }
  return false;
}

}  // namespace sdk
