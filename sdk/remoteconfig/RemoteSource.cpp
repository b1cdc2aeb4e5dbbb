#include "sdk/remoteconfig/RemoteSource.h"

#include "sdk/config/RegularFile.h"

namespace sdk {
namespace {

RemoteDocument Failed(std::string why) {
  RemoteDocument doc;
  doc.error = std::move(why);
  return doc;
}

// Only a regular file of at most MaxFileBytes is read: a FIFO, a terminal or /dev/stdin may never
// end (or would eat the driver's own commands), so it is refused without a single read.
RemoteDocument LoadFile(const std::string& path) {
  std::string why;
  auto body = RegularFile::Read(path, RemoteSource::MaxFileBytes, why);
  if (!body) return Failed(why);
  return RemoteDocument::Parse(*body);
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
// The page fetches an address itself (FetchHttpClient, between frames): no client blocks a thread.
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
