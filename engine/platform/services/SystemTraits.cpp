#include "engine/platform/services/SystemTraits.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

std::string SystemTraits::PreferredLocale() {
#ifdef __EMSCRIPTEN__
  char buffer[256] = {};
  // clang-format off
  EM_ASM(
      {
        var language = (navigator.languages && navigator.languages.join(":")) || navigator.language || "";
        stringToUTF8(language, $0, $1);
      },
      buffer, static_cast<int>(sizeof buffer));
  // clang-format on
  return buffer;
#else
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) {
      locale = value;
      break;
    }
  // GNU gettext's LANGUAGE, a list such as "fr:de", comes first, except under the C locale.
  const char* list = std::getenv("LANGUAGE");
  if (list && *list && !locale.empty() && locale != "C" && locale != "POSIX") return std::string(list) + ":" + locale;
  return locale;
#endif
}

void SystemTraits::SetDocumentLanguage(const std::string& code) {
#ifdef __EMSCRIPTEN__
  // clang-format off
  EM_ASM({ document.documentElement.lang = UTF8ToString($0); }, code.c_str());
  // clang-format on
#else
  (void)code;
#endif
}

bool SystemTraits::PrefersReducedMotion() {
#ifdef __EMSCRIPTEN__
  // clang-format off
  // One query kept for the page's life: its `matches` follows the system setting as it changes,
  // and asking it each frame parses and allocates nothing.
  return EM_ASM_INT({
    if (!window.matchMedia) return 0;
    Module.tindaloReducedMotion = Module.tindaloReducedMotion || window.matchMedia("(prefers-reduced-motion: reduce)");
    return Module.tindaloReducedMotion.matches ? 1 : 0;
  }) != 0;
  // clang-format on
#else
  return false;
#endif
}

std::string SystemTraits::PageAddress(const std::string& relative) {
#ifdef __EMSCRIPTEN__
  char address[512] = {};
  // clang-format off
  EM_ASM({ stringToUTF8(new URL(UTF8ToString($2), document.baseURI).href, $0, $1); }, address,
         static_cast<int>(sizeof address), relative.c_str());
  // clang-format on
  return address;
#else
  (void)relative;
  return {};
#endif
}

}  // namespace engine
