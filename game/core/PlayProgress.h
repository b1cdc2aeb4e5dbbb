// The play stage's scorekeeper: when a level is laid out it has the fewest pours of its start
// found away from the frame, counts the pours made and whether the hint or the extra bottle
// helped, and at a win judges the stars and keeps the best. It also runs the boards laid out in
// place of the current level: the daily board (its calendar opened from the "DAILY" button, won
// once a day for the streak), a won level replayed from the map and a board shared as a code.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/boardcode/BoardCode.h"
#include "game/core/SearchRunner.h"
#include "game/levels/LevelInfo.h"
#include "game/progress/CalendarDate.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class BoardNotice;
class PlayController;

class PlayProgress : public engine::Behaviour {
 public:
  // How long a win waits for a search still under way before it judges without it.
  static constexpr double WIN_WAIT_SECONDS = 2;

  ::PlayController* PlayController = nullptr;
  engine::ui::Text* TextCaption = nullptr;  // "LEVEL" over the number
  engine::ui::Text* TextLevel = nullptr;
  engine::ui::Text* TextTag = nullptr;     // the level's difficulty tag
  engine::GameObject* TagBadge = nullptr;  // its badge, shown for hard levels
  engine::ui::Button* ButtonDaily = nullptr;
  engine::ui::Text* TextDaily = nullptr;  // the daily button's caption
  ::BoardNotice* BoardNotice = nullptr;   // why a shared board did not open

  struct Win {
    int stars = 0;
    int pours = 0;
    std::optional<int> fewest;
    bool daily = false;
    // The player's fewest pours on this level before this win (none: a first win, or a board that
    // keeps no record).
    std::optional<int> previousBest;
  };

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;

  bool DailyActive() const { return _daily; }
  const CalendarDate& DailyDate() const { return _dailyDate; }
  // Lays out today's board on the stage / goes back to the current level.
  void StartDaily();
  void EndDaily();

  // A won level (its index) laid out again: its win keeps its own stars and best and leaves the
  // current level, the win count and the gift bar as they are.
  void StartReplay(int level);
  std::optional<int> ReplayLevel() const { return _replay; }
  // A board read from a code (already proven winnable), played without keeping any record.
  void StartShared(const LevelInfo& level);
  // Opens a board code: its board laid out, or the reason it was not shown on the board. False
  // when it did not open.
  bool OpenCode(const std::string& code);
  bool SharedActive() const { return _shared.has_value(); }
  // The board laid out in place of the current level (daily, replay or shared), else null. The
  // first call opens the board code the run was started with, if any.
  const LevelInfo* SideLevel();
  bool SideActive() const { return _daily || _replay || _shared; }
  // Back to the current level from whichever board is out.
  void EndSide();
  // The board on the stage as laid out, for its code.
  const LevelInfo& LaidOut() const { return _laidOut; }
  // The level shown on the stage (the replayed one during a replay), from 0.
  int ShownLevel() const;

  // From the play controller: a board laid out (a level, a replay or the daily board).
  void LevelLaidOut(int level, const LevelInfo& info);
  void Poured();
  // The hint shown (counted) or the extra bottle added: the win earns at most two stars.
  void Helped(bool hint);
  // The board is won: stars judged, best results and counters kept and stored.
  const Win& Won();
  const std::optional<Win>& LastWin() const { return _lastWin; }
  // The fewest pours of the board laid out, once found.
  std::optional<int> Fewest() const { return _fewest; }
  // Blocks until the search for the fewest pours answers, at most `seconds` (driver and tests).
  void Await(double seconds);

  // The "difficulty" tag of a packaged level ("hard", "very hard", …), empty when it has none.
  static std::string LevelTag(int level);

 private:
  SearchRunner& Runner();
  void TakeAnswer();
  void ShowLabel(int level);
  void ShowWordedLabel(int level);
  void ShowDailyButton();
  void ShowProblem(BoardCode::Problem problem);
  void OnDailyButton();
  void LayOut();

  std::unique_ptr<SearchRunner> _runner;
  std::optional<int> _fewest;
  bool _helped = false;
  bool _daily = false;
  CalendarDate _dailyDate;
  int _dailyBand = -1;
  LevelInfo _dailyLevel;
  std::optional<int> _replay;
  LevelInfo _replayLevel;
  std::optional<LevelInfo> _shared;
  LevelInfo _laidOut;
  std::optional<Win> _lastWin;
};
