// HttpClient over libcurl: http and https only (redirects included), peers verified, at most
// 1 MiB of body, a whole-request timeout, and a progress check that aborts when asked to cancel.
// libcurl is loaded on the first request (a run that fetches nothing never loads it).
#pragma once

#include "sdk/remoteconfig/HttpClient.h"

namespace sdk {

class CurlHttpClient final : public HttpClient {
 public:
  static constexpr std::size_t MaxBodyBytes = 1 << 20;
  CurlHttpClient();
  HttpResponse Get(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancel) override;
};

}  // namespace sdk
