/*
 * Writes numbers, month days and capitals, and finds the first weekday, for the language in use.
 * Facts looks the language's row up at each call, so a change of language shows from the next call
 * on. The system's locale list, held in one shared string, decides only the region, and the region
 * decides the week; Upper works on code points and ignores the language.
 */
#include "game/lang/LocaleFormat.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "game/lang/Language.h"

namespace {

struct LanguageFacts {
  const char* code;
  const char* groupSeparator;
  // With 5, 1234 stays whole and 12345 becomes 12.345.
  std::size_t groupFrom;  // fewest digits that are grouped
  // Used when no system locale gives a region for this language.
  const char* defaultRegion;
  const char* first;  // the first of the month as a date writes it
};

constexpr const char* kNoBreakSpace = "\u00a0";
constexpr std::array<LanguageFacts, 8> kFacts = {{
    {"en", ",", 4, "US", "1"},
    {"es", ".", 5, "ES", "1"},
    {"fr", kNoBreakSpace, 4, "FR", "1er"},
    {"de", ".", 4, "DE", "1"},
    {"it", ".", 4, "IT", "1º"},
    {"pt", ".", 4, "BR", "1º"},
    {"ru", kNoBreakSpace, 4, "RU", "1"},
    {"ja", ",", 4, "JP", "1"},
}};

// Regions whose calendars start on Sunday (of those where the eight languages are spoken).
constexpr std::array<const char*, 16> kSundayRegions = {"US", "CA", "BR", "JP", "MX", "PH", "AU", "IL",
                                                        "PE", "CO", "VE", "GT", "HN", "SV", "DO", "PR"};

const LanguageFacts& Facts() {
  const std::string& code = Language::Current();
  for (const LanguageFacts& facts : kFacts)
    if (code == facts.code) return facts;
  // A code without a row reads the first one, so English has to stay at the front, and a language
  // added to Language::Codes needs its row here.
  return kFacts.front();
}

// Splits the code point into six-bit groups behind a lead byte that tells the length: 0xE9 (é)
// becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Maps one code point to one, so a letter whose capital is two letters (ß) stays as it is.
char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  // 0xF7 is the division sign, which sits among the small letters but has no capital.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;                              // Latin-1: à … þ
  if (c == 0xFF) return 0x178;                                                             // ÿ
  if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {  // Latin Extended-A
    // Capitals are even and small letters odd in most of this block, the other way round in these
    // two ranges: ć (0x107) gives 0x106, ž (0x17E) gives 0x17D.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddUpper ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    return c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;                // Cyrillic а … я
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;                // ѐ … џ
  return c;
}

}  // namespace

std::string& LocaleFormat::SystemLocales() {
  static std::string locales;
  return locales;
}

std::string LocaleFormat::Number(std::int64_t value) {
  const LanguageFacts& facts = Facts();
  const bool negative = value < 0;
  std::string digits = std::to_string(value);
  // The sign is cut from the text because negating the smallest 64-bit value would overflow. It
  // also keeps the sign out of the digit count.
  if (negative) digits.erase(0, 1);
  std::string out = negative ? "-" : "";
  if (digits.size() < facts.groupFrom) return out + digits;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes where a multiple of three digits remains: 12512 gets it before the third
    // digit. The test on i keeps 512 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += facts.groupSeparator;
    out += digits[i];
  }
  return out;
}

std::string LocaleFormat::Region(std::string_view language) {
  std::string_view locales = SystemLocales();
  while (!locales.empty()) {
    const std::size_t end = std::min(locales.find(':'), locales.size());
    std::string_view locale = locales.substr(0, end);
    // Dropped before the checks below, so that each `continue` moves on to the next locale.
    locales.remove_prefix(std::min(end + 1, locales.size()));
    // The shortest match is the language, a separator and two letters; this also keeps the
    // separator's index in range.
    if (locale.size() < language.size() + 3) continue;
    std::string lang;
    for (char c : locale.substr(0, language.size()))
      lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const char separator = locale[language.size()];
    if (lang != language || (separator != '_' && separator != '-')) continue;
    std::string region;
    for (char c : locale.substr(language.size() + 1)) {
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // "de_DE.UTF-8" stops at the dot and gives "DE". "es-419" gives no letters, so the next locale
    // is tried.
    if (region.size() == 2) return region;
  }
  return {};
}

int LocaleFormat::FirstWeekday() {
  const LanguageFacts& facts = Facts();
  std::string region = Region(facts.code);
  if (region.empty()) region = facts.defaultRegion;
  // Portuguese with pt_PT gives Monday; without a region it falls back to BR and gives Sunday.
  const bool sunday = std::find(kSundayRegions.begin(), kSundayRegions.end(), region) != kSundayRegions.end();
  return sunday ? 6 : 0;
}

std::string LocaleFormat::Day(int day) { return day == 1 ? Facts().first : std::to_string(day); }

std::string LocaleFormat::Upper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    char32_t cp = byte(pos);
    std::size_t length = cp < 0x80 ? 1 : cp < 0xE0 ? 2 : cp < 0xF0 ? 3 : 4;
    // A sequence cut short by the end of the text is taken as a single byte, so nothing is read
    // past the end.
    if (pos + length > text.size()) length = 1;
    if (length > 1) {
      // The mask strips the length bits from the lead byte: for C3 A9 it keeps 3, and adding the
      // six bits 0x29 gives 0xE9.
      cp = byte(pos) & (0xFF >> (length + 1));
      for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    if (length == 1 && byte(pos) >= 0x80) {
      out += text[pos];  // a stray byte stays as it was
    } else {
      AppendUtf8(out, UpperOf(cp));
    }
    pos += length;
  }
  return out;
}
