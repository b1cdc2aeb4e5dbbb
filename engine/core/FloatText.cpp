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
    if (back == value) break;
  }
  return buf;
}

}  // namespace

std::string FloatToText(float value) { return Shortest(value, 9); }
std::string DoubleToText(double value) { return Shortest(value, 17); }

std::optional<double> ParseNumber(std::string_view text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  char buf[80];
  std::memcpy(buf, text.data(), text.size());
  buf[text.size()] = 0;
  if (std::strchr(buf, ' ') || std::strchr(buf, '\t') || std::strchr(buf, '\n')) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(buf, &end);
  if (end != buf + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace engine
