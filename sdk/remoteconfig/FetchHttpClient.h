// The browser's way to an http(s) remote-configuration source: the page's fetch, which answers
// between frames on the main thread (the web build has no worker threads). The same rules as the
// desktop's libcurl client: only http and https, the whole exchange within the time-out, a reply
// body of at most 1 MiB, nothing served from a cache.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/remoteconfig/HttpClient.h"

namespace sdk {

class FetchHttpClient {
 public:
  static constexpr std::size_t MaxBodyBytes = 1 << 20;
  using Done = std::function<void(HttpResponse)>;
  // Starts a GET of `address`; `done` runs once, on the main thread, with the reply or the reason
  // there was none. A fetch that outlives `cancelled` (it turns true) ends with "cancelled".
  static void Start(const std::string& address, float timeoutSeconds,
                    std::shared_ptr<const std::atomic<bool>> cancelled, Done done);
};

}  // namespace sdk
