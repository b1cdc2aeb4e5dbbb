/*
 * Performs one blocking GET per call through libcurl functions looked up at run time. Get obtains
 * the shared function table, sets up a transfer handle of its own and lets curl call back into
 * OnBody and OnProgress while it runs. Those callbacks share a Transfer on Get's stack, which
 * collects the body and records why a transfer was stopped. The result is either a reply with its
 * status or an error text.
 */
#include "sdk/remoteconfig/CurlHttpClient.h"

#include <dlfcn.h>

#include <curl/curl.h>

namespace sdk {
namespace {

// libcurl and the TLS and name libraries under it are loaded on the first fetch, not with the
// program: a game that never fetches (the default) starts without them. The functions used are
// looked up once; a system without libcurl answers every fetch with an error.
struct Curl {
  bool loaded = false;
  std::string error;
  CURLcode (*global_init)(long) = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
};

template <class F>
bool Find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

const Curl& TheCurl() {
  // The initialiser of a local static runs once while other threads wait, so loading and global
  // set-up are not repeated. A failure is kept as well: later fetches get the same error without
  // another attempt.
  static const Curl curl = [] {
    Curl c;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      c.error = "libcurl is not installed (libcurl.so.4 cannot be loaded)";
      return c;
    }
    // The chain stops at the first missing function and leaves the later pointers null, so loaded
    // must be checked before any of them is called.
    c.loaded = Find(library, "curl_global_init", c.global_init) && Find(library, "curl_easy_init", c.easy_init) &&
               Find(library, "curl_easy_setopt", c.easy_setopt) && Find(library, "curl_easy_perform", c.easy_perform) &&
               Find(library, "curl_easy_getinfo", c.easy_getinfo) &&
               Find(library, "curl_easy_strerror", c.easy_strerror) &&
               Find(library, "curl_easy_cleanup", c.easy_cleanup);
    if (!c.loaded) {
      c.error = "the installed libcurl lacks a function this game uses";
      return c;
    }
    c.global_init(CURL_GLOBAL_DEFAULT);
    return c;
  }();
  return curl;
}

struct Transfer {
  std::string body;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Checked before appending, so the body never grows past the cap. Returning fewer bytes than
  // were offered makes curl fail the transfer.
  if (t->body.size() + bytes > CurlHttpClient::MaxBodyBytes) {
    t->tooLarge = true;
    return 0;
  }
  t->body.append(data, bytes);
  return bytes;
}

// Curl also calls this while no data is moving, so a stalled transfer can still be cancelled; a
// non-zero result aborts it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->cancel->load() ? 1 : 0;
}

}  // namespace

std::shared_ptr<HttpClient> HttpClient::Default() { return std::make_shared<CurlHttpClient>(); }

CurlHttpClient::CurlHttpClient() = default;

HttpResponse CurlHttpClient::Get(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancel) {
  HttpResponse response;
  const Curl& lib = TheCurl();
  if (!lib.loaded) {
    response.error = lib.error;
    return response;
  }
  CURL* curl = lib.easy_init();
  if (!curl) {
    response.error = "libcurl could not start a transfer";
    return response;
  }
  Transfer transfer;
  transfer.cancel = &cancel;
  long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
  lib.easy_setopt(curl, CURLOPT_URL, address.c_str());
  lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib.easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps curl from using signals for its time-outs, which is needed when transfers run on worker
  // threads.
  lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  lib.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress reports are off by default; without this OnProgress would not be called and cancel
  // would go unnoticed.
  lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  lib.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  CURLcode code = lib.easy_perform(curl);
  if (code == CURLE_OK) {
    // Any HTTP status counts as a reply here: a 404 also ends with transportOk set, and the caller
    // must look at the status.
    response.transportOk = true;
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
  } else if (transfer.tooLarge) {
    // Tested ahead of the curl code, which would only report a general write error.
    response.error = "the reply is larger than 1 MiB";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.error = "cancelled";
  } else {
    response.error = lib.easy_strerror(code);
  }
  lib.easy_cleanup(curl);
  return response;
}

}  // namespace sdk
