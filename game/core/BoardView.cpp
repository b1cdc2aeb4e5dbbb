#include "game/core/BoardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Bottle.h"
#include "game/core/PlayController.h"
#include "game/core/UIPlay.h"

namespace {

bool ExtraBottleButtonReady(const PlayController& play) {
  const engine::ui::Button* button = play.UiPlay ? play.UiPlay->ButtonMoreBotte : nullptr;
  return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

}  // namespace

BoardView BoardView::Of(const PlayController& play) {
  BoardView view;
  bool hiddenSlot = false;
  for (std::size_t i = 0; i < play.Bottles.size(); ++i) {
    const Bottle* bottle = play.Bottles[i];
    if (!bottle || !bottle->gameObject()->activeInHierarchy()) {
      hiddenSlot = hiddenSlot || bottle;
      continue;
    }
    view.slots.push_back(static_cast<int>(i));
    view.bottles.push_back(bottle->WaterIds);
  }
  view.extraBottleUnused = hiddenSlot && ExtraBottleButtonReady(play);
  return view;
}

solver::Bottles BoardView::WithExtraBottle() const {
  solver::Bottles out = bottles;
  out.push_back({-1, -1, -1, -1});
  return out;
}

bool BoardView::HasLegalPour() const {
  for (std::size_t s = 0; s < bottles.size(); ++s) {
    const solver::Packed source = solver::PackedBottle::Pack(bottles[s]);
    for (std::size_t t = 0; t < bottles.size(); ++t)
      if (s != t && solver::PackedBottle::UnitsCanPour(source, solver::PackedBottle::Pack(bottles[t])) > 0) return true;
  }
  return false;
}
