// The daily board: one board for each calendar date and player band, made from the two alone, so
// every player of a band gets the same board that day. The band follows the level the player has
// reached: a newcomer gets a small, short board, a seasoned player 12 to 14 bottles. Every board has
// two empty bottles and is proven solvable without the extra bottle.
#pragma once

#include <array>

#include "game/levels/LevelInfo.h"
#include "game/progress/CalendarDate.h"

class DailyBoard {
 public:
  // What the boards of a band are: their bottle count and their fewest pours, both inclusive.
  struct Band {
    int firstLevel;  // the lowest level (counted from 1) of the band
    int minBottles, maxBottles;
    int minPours, maxPours;
  };
  static constexpr std::array<Band, 3> BANDS = {{
      {1, 7, 9, 10, 25},
      {30, 10, 12, 18, 35},
      {100, 12, 14, 25, 45},
  }};
  static constexpr int EMPTY_BOTTLES = 2;

  struct Board {
    LevelInfo level;
    int pours = 0;  // the fewest pours that win it
  };
  // The band of a player whose current level index is `levelIndex` (from 0).
  static int BandOf(int levelIndex);
  // Deals from the seed of the date and band until a deal passes; a few milliseconds.
  static Board For(const CalendarDate& date, int band);
};
