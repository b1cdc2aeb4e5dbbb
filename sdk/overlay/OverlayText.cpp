/*
 * Looks up a screen text through one process-wide translator, falls back to English, then fills in
 * the value.
 */
#include "sdk/overlay/OverlayText.h"

namespace sdk {
namespace {
OverlayText::Translator& Current() {
  static OverlayText::Translator translator;
  return translator;
}
}  // namespace

void OverlayText::SetTranslator(Translator translator) { Current() = std::move(translator); }

std::string OverlayText::Of(const std::string& key, const std::string& english, const std::string& value) {
  std::string text = Current() ? Current()(key) : std::string();
  if (text.empty()) text = english;
  // Only the first placeholder is replaced; 7 is the length of "{value}".
  if (std::size_t at = text.find("{value}"); at != std::string::npos) text.replace(at, 7, value);
  return text;
}

}  // namespace sdk
