// Float and double to text in the shortest form that reads back to the same value, with "." as
// the decimal point whatever the locale. Both toolchains print numbers through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FloatToText(float value);
std::string DoubleToText(double value);
// The same digits in plain decimal notation, never with an exponent: "1e+02" is "100", "2.5e-05"
// "0.000025" (at most 56 characters for a float). For texts read by people and by strict formats.
std::string FloatToPlainText(float value);
std::string DoubleToPlainText(double value);
std::string WithoutExponent(std::string_view text);
// Parses a whole string as a number ("." decimal point, optional sign and exponent).
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
