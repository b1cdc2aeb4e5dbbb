// What a player has earned beyond the saved record: the best stars and fewest pours of each
// level, the daily boards won with the best streak, and a few counters. Read from and written as
// one JSON value; reading reports what it could not use instead of failing.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/CalendarDate.h"

class PlayerProgress {
 public:
  // Won daily boards older than this many days are forgotten (the best streak stays).
  static constexpr long KEPT_DAYS = 400;

  std::map<int, int> Stars;  // level index -> best stars (1 to 3)
  std::map<int, int> Best;   // level index -> fewest pours of a win
  std::set<long> DailyWon;   // day numbers of the won daily boards
  int BestStreak = 0;
  int Wins = 0, Hints = 0, Pours = 0;

  struct ReadResult;
  static ReadResult Read(std::string_view text);
  std::string Write() const;

  // A won level: the stars and pours are kept where they beat the best so far.
  void RecordWin(int level, int stars, int pours);
  // A won daily board; the best streak follows.
  void RecordDailyWin(const CalendarDate& date);
  bool DailyWonOn(const CalendarDate& date) const { return DailyWon.count(date.DayNumber()) > 0; }
  // Consecutive won days ending today, or yesterday while today is not won yet.
  int Streak(const CalendarDate& today) const;
  int ThreeStarLevels() const;
};

struct PlayerProgress::ReadResult {
  PlayerProgress progress;
  // What could not be read ("not JSON", "stars", …); empty when everything was used.
  std::vector<std::string> problems;
};
