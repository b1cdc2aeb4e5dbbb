// Reads the remote-configuration document from its source: a file path (optionally file://) or an
// http(s):// address. Runs on the fetch worker; touches nothing but its arguments. A file source
// must be a regular file of at most MaxFileBytes, so that no read can wait for ever.
#pragma once

#include <atomic>
#include <string>

#include "sdk/remoteconfig/HttpClient.h"
#include "sdk/remoteconfig/RemoteDocument.h"

namespace sdk {

class RemoteSource {
 public:
  static constexpr std::size_t MaxFileBytes = 1 << 20;
  static bool IsWebAddress(const std::string& source);
  static RemoteDocument Load(const std::string& source, float timeoutSeconds, const std::atomic<bool>& cancel,
                             HttpClient* http);
  // The document in an HTTP reply: a failure without a reply or with a status outside 2xx.
  static RemoteDocument FromReply(const HttpResponse& reply);
};

}  // namespace sdk
