#include "sdk/remoteconfig/RemoteSource.h"

#include <fstream>

namespace sdk {
namespace {

RemoteDocument Failed(std::string why) {
  RemoteDocument doc;
  doc.error = std::move(why);
  return doc;
}

RemoteDocument LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failed("cannot read " + path);
  std::string body;
  char buf[8192];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    body.append(buf, static_cast<std::size_t>(in.gcount()));
    if (body.size() > RemoteSource::MaxFileBytes) return Failed(path + " is larger than 1 MiB");
  }
  return RemoteDocument::Parse(body);
}

RemoteDocument LoadAddress(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancel,
                           HttpClient* http) {
  if (!http) return Failed("no HTTP client on this platform");
  HttpResponse reply = http->Get(address, timeoutSeconds, cancel);
  if (!reply.transportOk) return Failed(reply.error.empty() ? "no reply" : reply.error);
  if (reply.status < 200 || reply.status > 299) return Failed("HTTP status " + std::to_string(reply.status));
  return RemoteDocument::Parse(reply.body);
}

}  // namespace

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
