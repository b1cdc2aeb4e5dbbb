// The controller of the play stage: the colour palette, the board's layout for the current level,
// taps turned into lifting, switching and pouring, the undo record, the extra bottle, the win test
// and the victory sequence that ends in the victory popup, and the interstitial on coming back.
// It drives the board model (game/board) and its views, the bottles.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/board/Board.h"
#include "game/ui/StageController.h"

namespace engine::ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine::ui

class Bottle;
class LevelController;
class PlayProgress;
class UIPlay;

class PlayController : public StageController {
 public:
  static constexpr int COLOR_COUNT = 12;
  // The palette texts, by colour id.
  static constexpr std::array<const char*, COLOR_COUNT> GAME_COLOR_TEXTS = {"#f25297", "#fb6a79", "#68c1ff", "#fb98f3",
                                                                            "#6c67d8", "#ee3131", "#9ad75d", "#ffafa2",
                                                                            "#ae19b0", "#4dd5ad", "#fad649", "#f7a036"};

  engine::ui::RectTransform* TempBottleTrans = nullptr;
  std::vector<Bottle*> Bottles;
  std::vector<engine::ui::HorizontalLayoutGroup*> HorizontalLayoutGroups;
  Bottle* CurrentBottle = nullptr;
  Bottle* CurrentBottlePour = nullptr;
  bool IsPour = false;
  ::LevelController* LevelController = nullptr;
  ::PlayProgress* PlayProgress = nullptr;
  // The palette, indexed by colour id, parsed from GAME_COLOR_TEXTS (alpha 1).
  static const std::array<engine::Color, COLOR_COUNT> GameColors;
  UIPlay* UiPlay = nullptr;
  engine::PrefabRef CompleteEffect;
  engine::PrefabRef WinEffect;

  // The colour of a palette id; white for an id outside the palette.
  static engine::Color ColorOf(int id);

  // The undo record, oldest first: the model's, by board index.
  const std::vector<board::GameAction>& GameActions() const { return Board().Actions(); }
  // The board model the bottles show: one slot per entry of Bottles, in the same order.
  board::Board& Board();
  const board::Board& Board() const;
  // The board slot a bottle shows: its index in Bottles, or a slot adopted for a bottle outside
  // them (`adopted` then true).
  int BoardIndexOf(const Bottle* bottle, bool& adopted);
  // The view of a board slot; null for none.
  Bottle* BottleAt(int index) const;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnStageOpen() override;

  void RefreshThemes();
  void StartGame();
  void OnClickBottle(Bottle* bottle);
  // Takes back one unit of the last recorded pour; false (and the record kept) when no pour is
  // recorded or the board is still animating.
  bool UndoPoured();
  void AddMoreBottle();
  void RePosAllBottle();
  // Runs when a pour that completed its target has ended.
  virtual void CheckGameWin();
  engine::Routine _Victory();

  // True while any pour of the board is still animating.
  bool HasRunningPours() const;
  bool IsGameOver() const { return _isGameOver; }
  // True while the daily board is on the stage instead of the current level.
  bool IsDaily() const;
  // True while any board other than the current level is out (daily, replay, shared): its win
  // moves neither the level, the win count, the gift bar nor the interstitials.
  bool IsSideBoard() const;
  // A copy of CompleteEffect at a world position, under this controller.
  void ShowCompleteEffect(engine::Vector3 world);

 private:
  void Spawn(const engine::PrefabRef& effect, engine::Vector3 world);
  void HookBottles();
  // Redraws a bottle from the model, with its outline.
  void Redraw(int index);

  bool _isGameOver = false;
  bool _hooked = false;
  // The model, sized to Bottles on first use; views adopted from outside Bottles follow them.
  mutable board::Board _board;
  mutable bool _boardSized = false;
  std::vector<engine::Ref<Bottle>> _adopted;
  // Every bottle that shows a slot of the board, told when this controller goes.
  std::vector<engine::Ref<Bottle>> _bound;
  engine::RoutineId _victory;
  // The celebration effects still alive; a new layout clears what the last level left flying.
  std::vector<engine::Ref<engine::GameObject>> _effects;
  void ClearEffects();
};
