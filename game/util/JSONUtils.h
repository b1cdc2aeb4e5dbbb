// JSON arrays to typed arrays, element by element in order. A node that is not an array gives an
// empty result; elements are converted leniently (numbers from text, text from numbers).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class JSONUtils {
 public:
  // Integers as they are (saturated at the int range), floats truncated toward zero, numeric
  // text parsed, true/false as 1/0; anything else reads as 0.
  static std::vector<int> ToIntArray(const nlohmann::ordered_json& node);
  // Text as it is, numbers and true/false in their JSON form, null as "", arrays and objects dumped.
  static std::vector<std::string> ToStrArray(const nlohmann::ordered_json& node);
};
