// The daily board: one board for each calendar date, made from the date alone, so every player
// gets the same board that day: 12 to 14 bottles with two empty, proven solvable without the extra
// bottle, its fewest pours between MIN_POURS and MAX_POURS.
#pragma once

#include "game/levels/LevelInfo.h"
#include "game/progress/CalendarDate.h"

class DailyBoard {
 public:
  static constexpr int MIN_BOTTLES = 12, MAX_BOTTLES = 14;
  static constexpr int MIN_POURS = 25, MAX_POURS = 45;

  struct Board {
    LevelInfo level;
    int pours = 0;  // the fewest pours that win it
  };
  // Deals from the date's seed until a deal passes; a few milliseconds.
  static Board For(const CalendarDate& date);
};
