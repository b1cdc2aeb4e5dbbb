// One remote value: the text the service holds for a key (or nothing), read as text, 64-bit
// integer, double or boolean with the service client's conversion rules. A conversion that does
// not apply answers an empty optional, never a made-up number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : _text(std::move(text)) {}

  bool exists() const { return _text.has_value(); }
  const std::string& StringValue() const;
  std::optional<std::int64_t> LongValue() const;
  std::optional<double> DoubleValue() const;
  std::optional<bool> BooleanValue() const;

  // Decimal integer, culture-invariant: optional blanks around it, an optional sign, digits only,
  // within the 64-bit range.
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  // "1", "true", "t", "yes", "y", "on" → true; "0", "false", "f", "no", "n", "off", "" → false;
  // compared without regard to case; anything else → empty.
  static std::optional<bool> ParseBoolean(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);

 private:
  std::optional<std::string> _text;
};

}  // namespace sdk
