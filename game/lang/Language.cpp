/*
 * Loads one JSON table of texts per language code, caches it for the process and answers key
 * lookups from that cache. Choose picks the language at start-up and Set takes a later choice;
 * both go through Use, which bumps the revision that labels compare to know when to redraw. Text
 * looks in the current table, then the English one, then gives the key back, and Fill puts values
 * into a text's named places.
 */
#include "game/lang/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/services/SystemTraits.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/lang/LocaleFormat.h"
#include "sdk/overlay/OverlayText.h"

namespace {

// One language's table: its keys in file order and their texts.
struct Table {
  std::vector<std::string> keys;
  // The transparent comparator lets find take a string_view without building a std::string for
  // each lookup.
  std::map<std::string, std::string, std::less<>> texts;
};

std::string& CurrentCode() {
  static std::string code = Language::ENGLISH;
  return code;
}

Table LoadTable(const std::string& code) {
  Table table;
  std::optional<std::string> text = engine::Resources::LoadText("Lang/" + code);
  // The empty table returned here is how TableOf recognises a missing language and knows to try it
  // again.
  if (!text) {
    // Where the platform keeps the other languages away (the browser), it fetches them now.
    engine::Resources::Want("Lang/" + code + ".json");
    engine::Debug::LogWarning("language: no table Lang/" + code + ".json");
    return table;
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends in the warning below. The ordered type keeps the file's order for `keys`.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogWarning("language: Lang/" + code + ".json is not a JSON object");
    return table;
  }
  for (auto& [key, value] : json.items())
    if (value.is_string()) {
      table.keys.push_back(key);
      table.texts.emplace(key, value.get<std::string>());
    }
  return table;
}

// Tables are read once per resource root: a new root (a test's, another install's) reads them again.
const Table& TableOf(const std::string& code) {
  // Adding a language leaves references to the other tables valid, as map nodes do not move. A new
  // root or the purge below ends them, so callers read what they need at once and keep no
  // reference.
  static std::map<std::string, Table> tables;
  static std::string root;
  static unsigned arrivals = 0;
  if (root != engine::Resources::root()) {
    tables.clear();
    root = engine::Resources::root();
  }
  // A table missing when first asked for (the browser fetches the other languages after the first
  // frame) is looked for again once resources have arrived.
  if (arrivals != engine::Resources::Arrivals()) {
    arrivals = engine::Resources::Arrivals();
    // Only tables without keys are dropped; loaded ones stay. Without this, a failed load would
    // stay cached until the root changed.
    std::erase_if(tables, [](const auto& entry) { return entry.second.keys.empty(); });
  }
  auto it = tables.find(code);
  // A failed load is cached too, so its warning is logged once and not at each lookup.
  if (it == tables.end()) it = tables.emplace(code, LoadTable(code)).first;
  return it->second;
}

}  // namespace

const std::vector<std::string>& Language::Codes() {
  static const std::vector<std::string> codes = {"en", "es", "fr", "de", "it", "pt", "ru", "ja"};
  return codes;
}

bool Language::IsKnown(std::string_view code) {
  const auto& codes = Codes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const std::string& Language::Current() { return CurrentCode(); }

void Language::Use(const std::string& code) {
  // Choosing the language already in use leaves the revision alone, so labels do not refit for
  // nothing.
  if (CurrentCode() == code) return;
  CurrentCode() = code;
  ++_revision;
  engine::SystemTraits::SetDocumentLanguage(code);
}

void Language::Choose(const std::string& forced, const std::string& locale) {
  // The stand-ins' screens (ads, login, review) read their words from the same tables.
  sdk::OverlayText::SetTranslator([](const std::string& key) { return TextIn(Current(), "sdk." + key); });
  // Set before the first return, so the region is known whichever source decides the language.
  LocaleFormat::SetSystemLocales(locale);
  if (IsKnown(forced)) return Use(forced);
  std::optional<std::string> stored = engine::SettingsStore::Instance().GetString(KEY);
  // A stored code that is no longer in the list is passed over. Nothing is stored here: a language
  // taken from the locale is worked out again at the next start.
  if (stored && IsKnown(*stored)) return Use(*stored);
  std::string fromLocale = FromLocale(locale);
  Use(fromLocale.empty() ? ENGLISH : fromLocale);
}

bool Language::Set(const std::string& code) {
  if (!IsKnown(code)) return false;
  Use(code);
  engine::SettingsStore::Instance().SetString(KEY, code);
  return true;
}

std::string Language::Next() {
  const auto& codes = Codes();
  auto it = std::find(codes.begin(), codes.end(), Current());
  // The iterator steps forward only when the code was found; after "ja", the last, it wraps to
  // "en".
  if (it == codes.end() || ++it == codes.end()) return codes.front();
  return *it;
}

std::string Language::TextIn(const std::string& code, std::string_view key) {
  const Table& table = TableOf(code);
  auto it = table.texts.find(key);
  return it == table.texts.end() ? std::string() : it->second;
}

std::string Language::Text(std::string_view key) {
  std::string text = TextIn(Current(), key);
  // An entry that is present but empty counts as missing.
  if (text.empty() && Current() != ENGLISH) text = TextIn(ENGLISH, key);
  return text.empty() ? std::string(key) : text;
}

std::vector<std::string> Language::Keys() { return TableOf(ENGLISH).keys; }

std::string Language::FromLocale(std::string_view locales) {
  while (!locales.empty()) {
    // For "C.UTF-8:de" the first entry gives "c", which is unknown, and the second gives "de". In
    // "pt_BR" the letters stop at '_', leaving "pt".
    const std::size_t end = std::min(locales.find(':'), locales.size());
    std::string code;
    for (char c : locales.substr(0, end)) {
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (IsKnown(code)) return code;
    // The last entry has no ':' after it, so the step is clamped: removing more than the view
    // holds is undefined.
    locales.remove_prefix(std::min(end + 1, locales.size()));
  }
  return {};
}

std::string Language::SystemLocale() { return engine::SystemTraits::PreferredLocale(); }

std::string Fill(std::string_view text, std::initializer_list<Place> places) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('{', pos);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    // A '{' that is never closed ends the search, and the rest is copied as it stands.
    if (close == std::string_view::npos) break;
    out.append(text.substr(pos, open - pos));
    // With n = 3, "Level {n}" copies "Level ", looks up "n" and appends "3". The name runs to the
    // first '}', so "{a {n}" is one unlisted place and is copied whole.
    const std::string_view name = text.substr(open + 1, close - open - 1);
    auto place = std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.first == name; });
    if (place != places.end())
      out += place->second;
    else
      out.append(text.substr(open, close - open + 1));
    pos = close + 1;
  }
  out.append(text.substr(pos));
  return out;
}
