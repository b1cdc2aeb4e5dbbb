// The remotely configurable part of the saved record: ad pacing and the level source switch.
// Remote values written here are saved with the record and used until a new fetch replaces them.
#pragma once

class GameConfig {
 public:
  float TimeCanWatchAds = 45;
  bool ShowAdResumeGame = true;
  bool ArdelLevel = true;
};
