// The stars of a win, against the fewest pours that win the level from its start: 3 for a win in
// that many pours, 2 within a quarter more (at least two more), 1 otherwise; a win helped by the
// hint or the extra bottle earns at most 2. Unknown fewest pours judge every unhelped win as 3.
#pragma once

#include <optional>

struct Stars {
  static constexpr int MAX = 3, HELPED_MAX = 2;
  static int For(int pours, std::optional<int> fewest, bool helped);
};
