#include "engine/platform/web/WebSettingsStore.h"

#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// The page's store (window.tindaloStore, in index.html: IndexedDB read whole before main and
// written at the end of the frame, or localStorage where the page has no database). Each call
// answers a status: 0 done, 1 no such key (get only), 2 storage unavailable, 3 full or failing.
// A read's text comes back in a malloc'd buffer the caller frees.
// clang-format off
EM_JS(int, tindalo_storage_get, (const char* key, char** out), {
  try {
    var text = window.tindaloStore.get(UTF8ToString(key));
    if (text == null) return 1;
    var size = lengthBytesUTF8(text) + 1, buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    HEAPU32[out >> 2] = buffer;
    return 0;
  } catch (e) {
    return 2;
  }
});
// clang-format on

// clang-format off
EM_JS(int, tindalo_storage_set, (const char* key, const char* value, int size), {
  try { return window.tindaloStore.set(UTF8ToString(key), UTF8ToString(value, size)); } catch (e) { return 2; }
});
// clang-format on

// clang-format off
EM_JS(int, tindalo_storage_remove, (const char* key), {
  try { return window.tindaloStore.remove(UTF8ToString(key)); } catch (e) { return 2; }
});
// clang-format on

// clang-format off
EM_JS(int, tindalo_storage_owned, (), {
  try { return window.tindaloOwnsRecord() ? 1 : 0; } catch (e) { return 1; }
});
// clang-format on

// clang-format off
EM_JS(void, tindalo_storage_persist, (), {
  try {
    if (navigator.storage && navigator.storage.persist) {
      window.tindaloPersistAsked = (window.tindaloPersistAsked || 0) + 1;
      navigator.storage.persist().then(function (kept) { window.tindaloPersisted = kept; }, function () {});
    }
  } catch (e) {
  }
});
// clang-format on

}  // namespace

void WebSettingsStore::AskToKeep() {
  if (_askedToKeep) return;
  _askedToKeep = true;
  tindalo_storage_persist();
}

void WebSettingsStore::ReportOnce(const std::string& why) {
  if (_reported) return;
  _reported = true;
  // Straight to the console: the game switches the engine's debug log off.
  emscripten_console_warn(("tindalo: settings store: " + why + "; the game plays on without saving").c_str());
}

std::optional<std::string> WebSettingsStore::GetString(std::string_view key) {
  if (!IsValidKey(key)) return std::nullopt;
  char* text = nullptr;
  int status = tindalo_storage_get(std::string(key).c_str(), &text);
  if (status == 2) ReportOnce("storage is unavailable");
  if (status != 0) return std::nullopt;
  std::string value(text);
  std::free(text);
  return value;
}

bool WebSettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!IsValidKey(key)) return false;
  std::string text(value);
  int status = tindalo_storage_set(std::string(key).c_str(), text.c_str(), static_cast<int>(text.size()));
  if (status == 0) return true;
  ReportOnce(status == 3 ? "storage is full" : "storage is unavailable");
  return false;
}

bool WebSettingsStore::StillOwned(std::string& why) {
  if (tindalo_storage_owned()) return true;
  why = "another tab of the game took the saved record over";
  return false;
}

bool WebSettingsStore::DeleteKey(std::string_view key) {
  if (!IsValidKey(key)) return false;
  bool had = GetString(key).has_value();
  int status = tindalo_storage_remove(std::string(key).c_str());
  if (status != 0) ReportOnce("storage is unavailable");
  return had && status == 0;
}

}  // namespace engine
