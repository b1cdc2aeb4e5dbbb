// Reads a level file: a JSON object whose "ids" array lists four entries per bottle, top slot
// first, 0 for an empty slot and colour id + 1 otherwise. Anything else is refused with a reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/LevelInfo.h"

class LevelFile {
 public:
  // The board holds fifteen bottle slots, so no level may need more.
  static constexpr int MAX_BOTTLES = 15;
  // Largest value of an "ids" entry: colour id 11 + 1.
  static constexpr int MAX_VALUE = 12;

  // A longer text is refused before it is parsed (a real level file is a few hundred bytes).
  static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{64} * 1024;

  // The level, or nothing with `error` (when given) saying what is wrong.
  static std::optional<LevelInfo> Parse(std::string_view text, std::string* error = nullptr);
  // The "ids" array of a level, compact JSON on one line (the inverse of Parse).
  static std::string Write(const LevelInfo& level);
};
