// The saved game record: progress, settings and unlocked items, owned by Preference and stored
// as one XML document. A new record carries the defaults a first start begins with.
#pragma once

#include <vector>

#include "game/state/GameConfig.h"

class DataGame {
 public:
  // Length of a new record's flag arrays (the shop uses only the first MaxTheme() entries).
  static constexpr int FLAG_COUNT = 20;
  // The largest level index a stored record may hold: far beyond any player's reach, and far
  // enough below the largest int that the level shown (index + 1) and the next ones always fit.
  static constexpr int MAX_LEVEL = 1'000'000'000;
  // The most coins, undos or gift-bar wins a record holds; additions stop there, and a stored
  // count outside 0 to MAX_COUNT is unreadable.
  static constexpr int MAX_COUNT = 1'000'000'000;

  bool IsMusic = true;
  bool IsSound = true;
  bool IsVibrate = true;
  bool NoAds = false;
  int CurrentLevel = 0;
  int NumUndo = 5;
  std::vector<bool> TubeStatus = NewFlags();
  std::vector<bool> ThemeStatus = NewFlags();
  int DefaultTube = 0;
  int DefaultTheme = 0;
  int Coin = 0;
  ::GameConfig GameConfig;
  int WinCount = 0;

  // The number of tube skins and of background themes on offer.
  static int MaxTheme() { return 6; }
  int NumUnlockTube() const { return CountUnlocked(TubeStatus); }
  int NumUnlockTheme() const { return CountUnlocked(ThemeStatus); }

  // Adds `amount` (which may be negative) to a count, kept within 0 to `most`: never wraps.
  static void AddCapped(int& count, int amount, int most = MAX_COUNT);

  // FLAG_COUNT entries, only the first one true.
  static std::vector<bool> NewFlags();

 private:
  static int CountUnlocked(const std::vector<bool>& flags);
};
