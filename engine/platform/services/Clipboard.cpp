/*
 * Records each copied text in the Context, then passes it to the browser or to the installed
 * function.
 */
#include "engine/platform/services/Clipboard.h"

#include "engine/core/Context.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace {

struct ClipboardState {
  std::string last;
};

// A static, so the installed function is shared by the whole process, unlike the recorded text.
Clipboard::SystemCopy& System() {
  static Clipboard::SystemCopy copy;
  return copy;
}

#if defined(__EMSCRIPTEN__)
// clang-format off
EM_JS(void, tindalo_copy_text, (const char* text), {
  var value = UTF8ToString(text);
  if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(value).catch(function() {});
});
// clang-format on
#endif

}  // namespace

void Clipboard::Copy(const std::string& text) {
  Context::Get<ClipboardState>().last = text;
#if defined(__EMSCRIPTEN__)
  tindalo_copy_text(text.c_str());
#else
  // With nothing installed, the copy is only recorded.
  if (System()) System()(text);
#endif
}

const std::string& Clipboard::last() { return Context::Get<ClipboardState>().last; }

void Clipboard::SetSystemCopy(SystemCopy copy) { System() = std::move(copy); }

}  // namespace engine
