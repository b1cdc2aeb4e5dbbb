// Float and double to text in the shortest form that reads back to the same value, with "." as
// the decimal point whatever the locale. Both toolchains print numbers through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FloatToText(float value);
std::string DoubleToText(double value);
// Parses a whole string as a number ("." decimal point, optional sign and exponent).
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
