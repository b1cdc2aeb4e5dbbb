// The game fixture with the play aids at hand: the board analyst, the hint and the notice of the
// live "Play" scene, and a wait for the analysis of the board as it stands.
#pragma once

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/aids/BoardAnalyst.h"
#include "game/aids/HintController.h"
#include "game/aids/MovesWatcher.h"
#include "game/core/UIPlay.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {

class AidsTest : public GameTest {
 protected:
  static BoardAnalyst* Analyst() { return engine::FindObjectOfType<BoardAnalyst>(); }
  Json Aids() { return State()["aids"]; }
  // Frames until the board is at rest and its analysis has been read by the aids.
  void SettleAndAnalyse() {
    for (int i = 0; i < 600 && Play()->HasRunningPours(); ++i) Step();
    Step();
    Analyst()->Await(10);
    Step(2);
  }
  // The board with its pour units as the solver reads them, shown bottles only.
  static solver::Bottles ShownBoard(const Json& state) {
    solver::Bottles board;
    for (auto& b : state["bottles"])
      if (b["shown"]) board.push_back({b["ids"][0], b["ids"][1], b["ids"][2], b["ids"][3]});
    return board;
  }
  static void UseUpExtraBottle() { Play()->UiPlay->ButtonMoreBotte->SetInteractable(false); }
};

}  // namespace e2e
