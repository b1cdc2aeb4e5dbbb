#include "sdk/remoteconfig/RemoteSource.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sdk {
namespace {

RemoteDocument Failed(std::string why) {
  RemoteDocument doc;
  doc.error = std::move(why);
  return doc;
}

// Only a regular file of at most MaxFileBytes is read: a FIFO, a terminal or /dev/stdin may never
// end (or would eat the driver's own commands), so it is refused without a single read. The open
// does not wait for a FIFO's writer, and the read stops one byte past the cap should the file grow.
RemoteDocument LoadFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Failed("cannot read " + path + ": " + std::strerror(errno));
  struct stat st {};
  std::string why;
  if (::fstat(fd, &st) != 0) why = "cannot read " + path + ": " + std::strerror(errno);
  else if (!S_ISREG(st.st_mode)) why = path + " is not a regular file";
  else if (static_cast<unsigned long long>(st.st_size) > RemoteSource::MaxFileBytes) why = path + " is larger than 1 MiB";
  std::string body;
  if (why.empty()) {
    body.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    while (got < body.size()) {
      ssize_t n = ::read(fd, body.data() + got, body.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) why = "cannot read " + path + ": " + std::strerror(errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    body.resize(got);
    if (why.empty() && got > RemoteSource::MaxFileBytes) why = path + " is larger than 1 MiB";
  }
  ::close(fd);
  if (!why.empty()) return Failed(why);
  return RemoteDocument::Parse(body);
}

RemoteDocument LoadAddress(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancel,
                           HttpClient* http) {
  if (!http) return Failed("no HTTP client on this platform");
  return RemoteSource::FromReply(http->Get(address, timeoutSeconds, cancel));
}

}  // namespace

RemoteDocument RemoteSource::FromReply(const HttpResponse& reply) {
  if (!reply.transportOk) return Failed(reply.error.empty() ? "no reply" : reply.error);
  if (reply.status < 200 || reply.status > 299) return Failed("HTTP status " + std::to_string(reply.status));
  return RemoteDocument::Parse(reply.body);
}

#if defined(__EMSCRIPTEN__)
std::shared_ptr<HttpClient> HttpClient::Default() { return nullptr; }
#endif

bool RemoteSource::IsWebAddress(const std::string& source) {
  return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

RemoteDocument RemoteSource::Load(const std::string& source, float timeoutSeconds, const std::atomic<bool>& cancel,
                                  HttpClient* http) {
  if (IsWebAddress(source)) return LoadAddress(source, timeoutSeconds, cancel, http);
  if (source.find("://") != std::string::npos && source.rfind("file://", 0) != 0)
    return Failed("unsupported address scheme");
  return LoadFile(source.rfind("file://", 0) == 0 ? source.substr(7) : source);
}

}  // namespace sdk
