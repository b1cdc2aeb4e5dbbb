// What the system the game runs on says of itself: whether it is a browser page, the player's
// language and motion preferences, where the page's own files are. The game asks here, so that
// its code is the same in every build.
#pragma once

#include <string>

namespace engine {

class SystemTraits {
 public:
#ifdef __EMSCRIPTEN__
  static constexpr bool kBrowser = true;
#else
  static constexpr bool kBrowser = false;
#endif

  // "web" in the browser, "desktop" elsewhere (the build a player reports).
  static const char* BuildName() { return kBrowser ? "web" : "desktop"; }
  // The player's preferred languages as the system gives them, best first and joined by ':': the
  // browser's languages, or GNU's LANGUAGE list followed by the first of LC_ALL, LC_MESSAGES and
  // LANG that is set (LANGUAGE is ignored under the C locale, as gettext does); empty when none is.
  static std::string PreferredLocale();
  // Tells the page which language its texts are in (<html lang>, for screen readers and
  // translation offers); nothing outside a browser.
  static void SetDocumentLanguage(const std::string& code);
  // The system asks for reduced motion (the page's prefers-reduced-motion); false on desktop.
  static bool PrefersReducedMotion();
  // `relative` resolved against the page's own address (https://host/game/ + relative); empty
  // outside a browser.
  static std::string PageAddress(const std::string& relative);
};

}  // namespace engine
