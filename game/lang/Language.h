// The player's language: one table of texts per language (assets/Lang/<code>.json, a key to each
// text), the language in use chosen from --lang, the player's choice (a settings-store key of its
// own, outside the saved record), the system's or browser's locale, then English. A key missing
// from a table reads the English text, so a screen never shows an empty label.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"

class Language {
 public:
  static constexpr const char* KEY = "tindalo_language";
  static constexpr const char* ENGLISH = "en";

  // Every language there is a table for, English first.
  static const std::vector<std::string>& Codes();
  static bool IsKnown(std::string_view code);

  // The language in use (English until Choose or Set).
  static const std::string& Current();
  // At start-up: `forced` (--lang) when not empty, else the stored choice, else `locale`'s
  // language (a POSIX or BCP 47 locale: "de_DE.UTF-8", "pt-BR"), else English. Also hands the
  // tables' "sdk." texts to the service stand-ins' screens.
  static void Choose(const std::string& forced, const std::string& locale);
  // The player's choice from the settings: used from now on and stored. False for an unknown code.
  static bool Set(const std::string& code);
  // The next language after the current one, around the list: the settings row's step.
  static std::string Next();
  // Bumped by every change of language, and when resources arrive (a table that was missing may
  // be there now), so labels know to redraw.
  static std::uint64_t Revision() { return _revision + engine::Resources::Arrivals(); }

  // The text of `key` in the current language (English when its table lacks it; the key itself
  // when English lacks it too, so a missing text shows where it is missing).
  static std::string Text(std::string_view key);
  // The text of `key` in the table of `code` alone; empty when that table lacks it.
  static std::string TextIn(const std::string& code, std::string_view key);
  // Every key of the English table, in its order.
  static std::vector<std::string> Keys();
  // The language's own name ("Deutsch", "日本語").
  static std::string NativeName(const std::string& code) { return TextIn(code, "language.name"); }

  // The code of the first known language that `locales` names (one locale, or a list best first
  // joined by ':' as GNU's LANGUAGE writes it: "pt_BR:de"), or empty.
  static std::string FromLocale(std::string_view locales);
  // The locale the system reports: LC_ALL, LC_MESSAGES, LANG (desktop); navigator.language (web).
  static std::string SystemLocale();

 private:
  static void Use(const std::string& code);
  static inline std::uint64_t _revision = 0;
};

// Shorthand for the text of `key` in the current language.
inline std::string Tr(std::string_view key) { return Language::Text(key); }

// A place of a text ("{n}") and what fills it.
using Place = std::pair<std::string_view, std::string>;
// `text` with its places filled in one pass (a filled value is never read again as a place); a
// place not listed stays as it stands.
std::string Fill(std::string_view text, std::initializer_list<Place> places);
// The text of `key` in the current language with its places filled.
inline std::string Tr(std::string_view key, std::initializer_list<Place> places) { return Fill(Tr(key), places); }
