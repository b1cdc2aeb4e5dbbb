/*
 * Runs a GET through the page's fetch and hands the answer to a C++ callback. Start files the
 * callback under a fresh id and calls the JavaScript side, which collects the body and calls
 * tindalo_fetch_done with that id. There the entry is taken out of the table and its callback run.
 * The id is the only link between the two sides, so each must pass it on unchanged.
 */
#include "sdk/remoteconfig/FetchHttpClient.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <unordered_map>

namespace sdk {
namespace {

struct Pending {
  std::shared_ptr<const std::atomic<bool>> cancelled;
  FetchHttpClient::Done done;
};

std::unordered_map<int, Pending>& Fetches() {
  static std::unordered_map<int, Pending> fetches;
  return fetches;
}

// The body is read as a stream and the fetch aborted past the cap; the time-out aborts it too.
// The answer goes back through tindalo_fetch_done with malloc'd copies the C++ side frees.
// clang-format off
EM_JS(void, tindalo_fetch_start, (int id, const char* address, int timeoutMs, int maxBytes), {
  var controller = new AbortController();
  var why = null;
  var timer = setTimeout(function() { why = 'timed out after ' + timeoutMs + ' ms'; controller.abort(); }, timeoutMs);
  function copy(text) {
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
  }
  function finish(ok, status, bytes, error) {
    clearTimeout(timer);
    var body = 0, length = 0;
    // An empty body is passed as a null pointer with length 0, which leaves the reply's text
    // empty.
    if (bytes && bytes.length) {
      body = _malloc(bytes.length);
      HEAPU8.set(bytes, body);
      length = bytes.length;
    }
    _tindalo_fetch_done(id, ok ? 1 : 0, status, body, length, error ? copy(error) : 0);
  }
  fetch(UTF8ToString(address), {method: 'GET', cache: 'no-store', credentials: 'omit', redirect: 'follow',
                                signal: controller.signal})
    .then(function(response) {
      if (!response.body) return response.arrayBuffer().then(function(b) { return [response, [new Uint8Array(b)]]; });
      var reader = response.body.getReader(), parts = [], total = 0;
      function pump() {
        return reader.read().then(function(step) {
          if (step.done) return [response, parts];
          total += step.value.length;
          if (total > maxBytes) {
            // The reason is set before the abort, because the final catch prefers it to the
            // browser's own error message.
            why = 'the reply is larger than 1 MiB';
            controller.abort();
            throw new Error(why);
          }
          parts.push(step.value);
          return pump();
        });
      }
      return pump();
    })
    .then(function(result) {
      // Joins the parts in order of arrival: parts of 3 and 5 bytes land at offsets 0 and 3 of an
      // 8-byte array.
      var parts = result[1], total = 0;
      parts.forEach(function(p) { total += p.length; });
      var bytes = new Uint8Array(total), at = 0;
      parts.forEach(function(p) { bytes.set(p, at); at += p.length; });
      finish(true, result[0].status, bytes, null);
    })
    .catch(function(e) { finish(false, 0, null, why || ('fetch failed: ' + (e && e.message ? e.message : e))); });
});
// clang-format on

}  // namespace

void FetchHttpClient::Start(const std::string& address, float timeoutSeconds,
                            std::shared_ptr<const std::atomic<bool>> cancelled, Done done) {
  static int next = 0;
  int id = ++next;
  // The entry must be in place before the fetch starts, as an answer with an unknown id is
  // dropped.
  Fetches()[id] = {std::move(cancelled), std::move(done)};
  tindalo_fetch_start(id, address.c_str(), static_cast<int>(timeoutSeconds * 1000), static_cast<int>(MaxBodyBytes));
}

}  // namespace sdk

// C linkage and the keep-alive mark preserve the plain name that the JavaScript calls.
extern "C" EMSCRIPTEN_KEEPALIVE void tindalo_fetch_done(int id, int transportOk, int status, char* body, int length,
                                                        char* error) {
  auto& fetches = sdk::Fetches();
  auto it = fetches.find(id);
  sdk::HttpResponse reply;
  reply.transportOk = transportOk != 0;
  reply.status = status;
  if (body) reply.body.assign(body, static_cast<std::size_t>(length));
  if (error) reply.error = error;
  // Freed before the lookup result is tested, so an answer without an entry does not leak its
  // copies.
  std::free(body);
  std::free(error);
  if (it == fetches.end()) return;
  // Moved out and erased before the callback runs, so a callback that starts another fetch can
  // change the table freely.
  sdk::Pending pending = std::move(it->second);
  fetches.erase(it);
  // The flag is read when the answer arrives; a reply that came in after cancelling is replaced by
  // the error.
  if (pending.cancelled && pending.cancelled->load()) {
    reply = {};
    reply.error = "cancelled";
  }
  if (pending.done) pending.done(std::move(reply));
}
