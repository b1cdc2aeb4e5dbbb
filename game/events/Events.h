// What the rules and the view report, one plain struct per kind of event, raised through
// GameEvents (game/events/GameEvents.h). The reporter says what happened; the listeners (sound,
// haptics, analytics, ads, the dialog manager) decide what follows. A new event is one struct
// here, raised where it happens and listened to where it matters (ARCHITECTURE.md).
#pragma once

#include <string_view>

#include "engine/core/Action.h"

// Every dialog the dialog manager makes; game/dialogs/DialogTable.h lists them, one line each.
enum class DialogId { Load, Setting, Shop, Option, Daily, Stats, Map, Count };

// Any of the game's buttons was pressed.
struct ButtonPressed {};

// The player asked for a dialog (a button, the end of a daily board).
struct DialogRequested {
  DialogId dialog;
};

// Something the player did that the product counts, under the name it is counted by
// ("click_button_shop"); `param` and `value` add one figure when `param` is not empty. The texts
// are read while the event is handed out, not kept.
struct PlayerAction {
  explicit PlayerAction(std::string_view name, std::string_view param = {}, float value = 0)
      : name(name), param(param), value(value) {}
  std::string_view name;
  std::string_view param;
  float value;
};

// A board was laid out: level `level` (0 for the first); `sideBoard` for a daily, replayed or shared
// board (not the player's next level); `poursCut` when
// pours of the board before were still animating and were cut off.
struct LevelStarted {
  int level = 0;
  bool sideBoard = false;
  bool poursCut = false;
};

// A tap on a bottle: lifted it, put it back down, poured from the lifted one into it, or lifted
// it in place of another that could not pour into it.
struct BottleTapped {
  enum class Result { Lifted, PutBack, Poured, Switched };
  Result result = Result::Lifted;
};

// A bottle's stream flows (or has stopped) into a glass filled to `fill` (0 to 1) as drawn; raised
// whenever either changes. `stream` tells the streams apart and is never read through.
struct StreamFlowed {
  const void* stream = nullptr;
  bool flowing = false;
  float fill = 0;
};

// A bottle became complete: one colour, full.
struct BottleCompleted {};

// The board was won; the celebration follows 0.8 s later.
struct LevelWon {
  int level = 0;
  bool sideBoard = false;  // a daily, replayed or shared board
};
struct WinCelebrated {};

// A coin flight began (coins spring out and fly to the counter) or a prize was granted.
struct CoinsFlew {};
struct PrizeGranted {};
// The shop's prize draw stepped to its next candidate.
struct SpinStepped {};

// A pause in play where an interstitial ad may show (a replay, the next level).
struct AdBreak {};

// The player asked to watch a rewarded ad; `onReward` runs when the ad has been watched to the end.
struct RewardAsked {
  engine::Action onReward;
};

// The play stage paused or resumed with the application.
struct PlayPaused {
  bool paused = false;
  bool sideBoard = false;  // a daily, replayed or shared board: no interstitial
  int level = 0;
};

// The player asked to rate the game on its store page, or the game asks for an in-app review.
struct RateAsked {};
struct ReviewAsked {};

// The ad service began to show an interstitial or a rewarded ad.
struct AdShown {
  bool rewarded = false;
};

// The player switched analytics on or off (the privacy page's switch).
struct AnalyticsSwitched {
  bool on = true;
};
