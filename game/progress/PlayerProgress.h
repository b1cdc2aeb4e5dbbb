// What a player has earned beyond the saved record: the best stars and fewest pours of each
// level, the daily boards won with the best streak, and a few counters. Read from and written as
// one JSON value; reading reports what it could not use instead of failing, and what it does not
// know (a newer version's fields) is carried through to the next write.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/CalendarDate.h"

class PlayerProgress {
 public:
  // Won daily boards more than this many days before the latest day kept are forgotten (the best
  // streak stays). A day more than this many days beyond every other (a clock set far ahead) does
  // not count as the latest, so one such win never erases the others.
  static constexpr long KEPT_DAYS = 400;

  std::map<int, int> Stars;  // level index -> best stars (1 to 3)
  std::map<int, int> Best;   // level index -> fewest pours of a win
  std::set<long> DailyWon;   // day numbers of the won daily boards that count toward streaks
  // Day numbers of daily boards won after a later day had been won (a clock moved back): shown as
  // won, never counted toward a streak.
  std::set<long> DailyLate;
  int BestStreak = 0;
  int Wins = 0, Hints = 0, Pours = 0;
  // The stored value as it was read (empty for a new one): a write goes over it, so the fields a
  // newer version keeps there and this one does not know are carried through.
  std::string Unknown;

  struct ReadResult;
  static ReadResult Read(std::string_view text);
  std::string Write() const;
  void WriteTo(std::string& out) const { out = Write(); }
  // A digest of every field, so a frame in which nothing changed skips rendering the value.
  std::uint64_t Digest() const;

  // A won level: the stars and pours are kept where they beat the best so far.
  void RecordWin(int level, int stars, int pours);
  // A won daily board; the best streak follows. A day before the latest day kept is kept as late.
  void RecordDailyWin(const CalendarDate& date);
  bool DailyWonOn(const CalendarDate& date) const {
    return DailyWon.count(date.DayNumber()) > 0 || DailyLate.count(date.DayNumber()) > 0;
  }
  // The latest won day that is not far beyond every other one; none when nothing is won.
  std::optional<long> LatestKeptDay() const;
  // Consecutive won days ending today, or yesterday while today is not won yet.
  int Streak(const CalendarDate& today) const;
  int ThreeStarLevels() const;
};

struct PlayerProgress::ReadResult {
  PlayerProgress progress;
  // What could not be read ("not JSON", "stars", …); empty when everything was used.
  std::vector<std::string> problems;
};
