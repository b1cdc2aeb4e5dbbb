// A board code the run was started with (`--board CODE`, a page's `#b=CODE`), kept until the play
// stage lays its first board out, which then opens the code instead of the current level.
#pragma once

#include <optional>
#include <string>

class SharedBoard {
 public:
  static void Request(std::string code);
  // The code asked for, once; none afterwards.
  static std::optional<std::string> Take();
  // The code of `#b=CODE` in a page address's fragment ("#b=…", "#x=1&b=…"), or none.
  static std::optional<std::string> FromFragment(const std::string& fragment);
};
