/*
 * Converts JSON arrays to vectors with one output per element, so positions match the input even
 * where an element has no usable value. The helpers choose by JSON type, and numbers out of range
 * or text that is no number get a substitute value instead of an error.
 */
#include "game/util/JSONUtils.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Casting a double outside the int range is undefined behaviour, so NaN and both limits are dealt
// with before the cast.
int Saturated(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// from_chars accepts neither leading blanks nor a plus sign, so both are skipped first. It stops
// at the first character that does not fit: "12abc" gives 12 and "3.7" gives 3. Text too large for
// an int gives 0, where a JSON number would saturate.
int TextAsInt(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
  if (begin < end && *begin == '+') ++begin;
  auto result = std::from_chars(begin, end, value);
  return result.ec == std::errc() ? value : 0;
}

int AsInt(const nlohmann::ordered_json& element) {
  switch (element.type()) {
    case nlohmann::ordered_json::value_t::number_integer: {
      auto v = element.get<std::int64_t>();
      return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    }
    case nlohmann::ordered_json::value_t::number_unsigned: {
      auto v = element.get<std::uint64_t>();
      return v > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(v);
    }
    case nlohmann::ordered_json::value_t::number_float: return Saturated(element.get<double>());
    case nlohmann::ordered_json::value_t::string: return TextAsInt(element.get_ref<const std::string&>());
    case nlohmann::ordered_json::value_t::boolean: return element.get<bool>() ? 1 : 0;
    default: return 0;
  }
}

std::string AsText(const nlohmann::ordered_json& element) {
  if (element.is_string()) return element.get<std::string>();
  if (element.is_null()) return {};
  // The replace handler matters for text nested in arrays and objects: with the default one,
  // invalid UTF-8 there would make dump throw.
  return element.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::vector<int> JSONUtils::ToIntArray(const nlohmann::ordered_json& node) {
  std::vector<int> out;
  if (!node.is_array()) return out;
  out.reserve(node.size());
  for (const auto& element : node) out.push_back(AsInt(element));
  return out;
}

std::vector<std::string> JSONUtils::ToStrArray(const nlohmann::ordered_json& node) {
  std::vector<std::string> out;
  if (!node.is_array()) return out;
  out.reserve(node.size());
  for (const auto& element : node) out.push_back(AsText(element));
  return out;
}
