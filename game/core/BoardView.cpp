/*
 * Copies what the aids need out of the play controller, so a search works on its own data. Entry i
 * of the slots and entry i of the bottles describe the same bottle.
 */
#include "game/core/BoardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/board/PourRule.h"
#include "game/core/PlayController.h"
#include "game/core/UIPlay.h"

namespace {

bool ExtraBottleButtonReady(const PlayController& play) {
  const engine::ui::Button* button = play.UiPlay ? play.UiPlay->ButtonMoreBotte : nullptr;
  return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

}  // namespace

BoardView BoardView::Of(const PlayController& play) {
  const board::Board& model = play.Board();
  BoardView view;
  view.slots = model.ShownIndexes();
  view.bottles = model.ShownSlots();
  view.extraBottleUnused = model.CanAddExtraBottle() && ExtraBottleButtonReady(play);
  return view;
}

solver::Bottles BoardView::WithExtraBottle() const {
  solver::Bottles out = bottles;
  // Added last, so the other bottles keep their indexes; it has no entry in the slots.
  out.push_back({-1, -1, -1, -1});
  return out;
}

bool BoardView::HasLegalPour() const {
  for (std::size_t s = 0; s < bottles.size(); ++s) {
    const board::Units source(bottles[s]);
    // Both directions of a pair are tried, since a pour may be legal one way only.
    for (std::size_t t = 0; t < bottles.size(); ++t)
      if (s != t && board::PourRule::UnitsCanPour(source, board::Units(bottles[t])) > 0) return true;
  }
  return false;
}
