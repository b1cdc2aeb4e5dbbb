/*
 * Grades a win by comparing its pours with the fewest possible, then caps the grade if it was
 * helped.
 */
#include "game/progress/Stars.h"

#include <algorithm>

int Stars::For(int pours, std::optional<int> fewest, bool helped) {
  int stars = 1;
  if (!fewest || pours <= *fewest) {
    stars = MAX;
  } else {
    // The quarter is rounded down, so it outgrows the flat two only from 12: 8 allows 10, 12
    // allows 15.
    const int allowed = std::max(*fewest + 2, *fewest + *fewest / 4);
    stars = pours <= allowed ? 2 : 1;
  }
  return helped ? std::min(stars, HELPED_MAX) : stars;
}
