/*
 * Converts between colour texts and Color values. Parsing branches on a leading '#': hexadecimal
 * digits go to ParseHex, other text is looked up in a fixed name table. Formatting goes through
 * one helper that writes two digits per channel, with or without alpha.
 */
#include "engine/ui/ColorUtility.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine::ui {
namespace {

struct NamedColor {
  const char* name;
  std::uint32_t rgba;
};

// Names must be lower case, because the lookup folds only the caller's text. Values are packed as
// RRGGBBAA.
constexpr std::array<NamedColor, 23> kNames{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // The negative result marks a character that is not a digit; ParseHex rejects the whole text on
  // it.
  return -1;
}

// Red sits in the top byte: orange, 0xFFA500FF, gives 1, 165 / 255, 0 and 1.
Color FromRgba(std::uint32_t v) {
  return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
}

// Only `a` is folded, and only for ASCII letters, so `b` must already be lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

std::optional<Color> ParseHex(std::string_view hex) {
  std::size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  int digits[8];
  for (std::size_t i = 0; i < n; ++i)
    if ((digits[i] = HexDigit(hex[i])) < 0) return std::nullopt;
  // Alpha stays 1 when the text has only 3 or 6 digits.
  float channel[4] = {1, 1, 1, 1};
  bool shortForm = n <= 4;
  const std::size_t count = shortForm ? n : n / 2;
  for (std::size_t c = 0; c < count; ++c) {
    // A short digit stands for itself doubled: A is 10 * 17 = 170, the same as AA, 10 * 16 + 10.
    int value = shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1];
    channel[c] = value / 255.0f;
  }
  return Color{channel[0], channel[1], channel[2], channel[3]};
}

std::string Hex(Color color, bool alpha) {
  static const char* kDigits = "0123456789ABCDEF";
  float channels[4] = {color.r, color.g, color.b, color.a};
  std::string out;
  for (int i = 0; i < (alpha ? 4 : 3); ++i) {
    // NaN fails the self-comparison and is written as 0, since clamping and rounding it would give
    // no usable digit index.
    float c = channels[i] == channels[i] ? Mathf::Clamp01(channels[i]) : 0.0f;
    // Rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128, written as 80.
    int v = static_cast<int>(std::lround(c * 255.0f));
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
  }
  return out;
}

}  // namespace

std::optional<Color> ColorUtility::ParseHtmlString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // A lone '#' leaves an empty text, which ParseHex refuses by its length.
  if (text[0] == '#') return ParseHex(text.substr(1));
  for (const auto& named : kNames)
    if (EqualsIgnoreCase(text, named.name)) return FromRgba(named.rgba);
  return std::nullopt;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  auto parsed = ParseHtmlString(text);
  if (!parsed) return false;
  color = *parsed;
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) { return Hex(color, false); }
std::string ColorUtility::ToHtmlStringRGBA(Color color) { return Hex(color, true); }

}  // namespace engine::ui
