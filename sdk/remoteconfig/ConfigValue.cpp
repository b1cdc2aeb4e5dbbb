/*
 * Converts the text of a remote value on each read; no converted result is stored. The member
 * readers answer empty for an absent value and otherwise pass the text to the static parsers,
 * which also work on their own.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <cctype>
#include <limits>

#include "engine/core/FloatText.h"

namespace sdk {
namespace {

// The blanks a culture-invariant integer parse allows before and after the number.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Only the first argument is lowered, so the second must already be in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

}  // namespace

const std::string& ConfigValue::StringValue() const {
  static const std::string empty;
  return _text ? *_text : empty;
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
  if (!_text) return std::nullopt;
  return ParseLong(*_text);
}

std::optional<double> ConfigValue::DoubleValue() const {
  if (!_text) return std::nullopt;
  return ParseDouble(*_text);
}

std::optional<bool> ConfigValue::BooleanValue() const {
  if (!_text) return std::nullopt;
  return ParseBoolean(*_text);
}

std::optional<std::int64_t> ConfigValue::ParseLong(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blank text or a lone sign has no digits and must not read as 0.
  if (text.empty()) return std::nullopt;
  // Accumulate as a negative number so that the minimum of the range fits.
  std::int64_t value = 0;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    int digit = c - '0';
    // Tests before multiplying, as signed overflow is undefined. At -922337203685477580 a next
    // digit of 8 passes and gives exactly the minimum; for 9 the bound becomes -922337203685477579
    // and the text is refused.
    if (value < (kMin + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (negative) return value;
  // The minimum has no positive counterpart, so 9223372036854775808 without a minus is out of
  // range.
  if (value == kMin) return std::nullopt;
  return -value;
}

// Blanks are not trimmed here, unlike for numbers: " true" answers empty.
std::optional<bool> ConfigValue::ParseBoolean(std::string_view text) {
  for (const char* t : {"1", "true", "t", "yes", "y", "on"})
    if (EqualsNoCase(text, t)) return true;
  for (const char* f : {"0", "false", "f", "no", "n", "off", ""})
    if (EqualsNoCase(text, f)) return false;
  return std::nullopt;
}

std::optional<double> ConfigValue::ParseDouble(std::string_view text) { return engine::ParseNumber(TrimBlanks(text)); }

}  // namespace sdk
