// How the remote configuration fetches an address: libcurl on desktop, the browser's fetch on the
// web. Get runs on a worker thread and must return within the timeout or when `cancel` turns true.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace sdk {

struct HttpResponse {
  bool transportOk = false;  // a reply arrived
  long status = 0;           // its HTTP status
  std::string body;
  std::string error;  // why there was no reply
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResponse Get(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancel) = 0;

  // The platform's client; nullptr where none is built in.
  static std::shared_ptr<HttpClient> Default();
};

}  // namespace sdk
