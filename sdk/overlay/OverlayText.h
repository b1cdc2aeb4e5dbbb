// The words the stand-ins' screens show, by key with their English text: the game may hand in a
// translator (its language tables), so an ad card, the login consent and the review prompt speak
// the player's language as the real services' own screens would. Without one, English.
#pragma once

#include <functional>
#include <string>

namespace sdk {

class OverlayText {
 public:
  // Answers the text of `key` (e.g. "ad.title") in the player's language, or empty for "none".
  using Translator = std::function<std::string(const std::string& key)>;
  static void SetTranslator(Translator translator);

  // The text of `key`, or `english` when there is no translator or it has no text for the key;
  // "{value}" in it is replaced by `value`.
  static std::string Of(const std::string& key, const std::string& english, const std::string& value = "");
};

}  // namespace sdk
