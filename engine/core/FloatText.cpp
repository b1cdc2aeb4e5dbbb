/*
 * Writes finite numbers with the fewest significant digits that read back as the same value, and
 * parses finite numbers from text. The plain variants take that text and move its decimal point to
 * remove the exponent.
 */
#include "engine/core/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// snprintf honours the C locale's decimal point; the game never changes LC_NUMERIC, but a
// comma is still turned back into "." so that stored texts stay portable.
template <class T>
std::string Shortest(T value, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    for (char* c = buf; *c; ++c)
      if (*c == ',') *c = '.';
    T back = static_cast<T>(std::strtod(buf, nullptr));
    // Compared in T, not in double: 0.1f stops at "0.1" after one digit because the text is
    // narrowed to float first.
    if (back == value) break;
  }
  return buf;
}

}  // namespace

// 9 significant digits are enough to bring back any finite float, and 17 any finite double, so the
// loop finds a match by its last pass.
std::string FloatToText(float value) { return Shortest(value, 9); }
std::string DoubleToText(double value) { return Shortest(value, 17); }

std::optional<double> ParseNumber(std::string_view text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  char buf[80];
  std::memcpy(buf, text.data(), text.size());
  buf[text.size()] = 0;
  // strtod skips leading blanks, and the end check below would not notice them.
  if (std::strchr(buf, ' ') || std::strchr(buf, '\t') || std::strchr(buf, '\n')) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(buf, &end);
  // Refuses trailing characters, a NUL inside the text, inf and nan, and an overflow such as
  // 1e999.
  if (end != buf + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string WithoutExponent(std::string_view text) {
  std::size_t e = text.find_first_of("eE");
  // NaN and Infinity contain no e, so they pass through unchanged too.
  if (e == std::string_view::npos) return std::string(text);
  std::string digits;
  bool negative = false;
  int point = 0;  // digits before the decimal point
  bool seenPoint = false;
  for (std::size_t i = 0; i < e; ++i) {
    char c = text[i];
    if (c == '-')
      negative = true;
    else if (c == '.')
      seenPoint = true;
    else if (c >= '0' && c <= '9') {
      digits += c;
      if (!seenPoint) ++point;
    }
  }
  // The exponent shifts the point: 1.5e-07 has digits 15 and point 1 - 7 = -6, giving 0.00000015;
  // 1.5e+10 has point 11, giving 15000000000.
  point += std::atoi(std::string(text.substr(e + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0' && static_cast<int>(digits.size()) > point) digits.pop_back();
  std::string out;
  if (negative) out += '-';
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (point >= static_cast<int>(digits.size())) {
    out += digits;
    out.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

std::string FloatToPlainText(float value) { return WithoutExponent(FloatToText(value)); }
std::string DoubleToPlainText(double value) { return WithoutExponent(DoubleToText(value)); }

}  // namespace engine
