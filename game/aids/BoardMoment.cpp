/*
 * Builds a comparable snapshot of play, storing the current bottle as its index in Bottles, or -1
 * when none matches.
 */
#include "game/aids/BoardMoment.h"

#include "game/core/PlayController.h"

BoardMoment BoardMoment::Of(const PlayController& play) {
  BoardMoment moment;
  moment.view = BoardView::Of(play);
  for (std::size_t i = 0; i < play.Bottles.size(); ++i)
    if (play.Bottles[i] == play.CurrentBottle) moment.current = static_cast<int>(i);
  moment.actions = play.GameActions().size();
  return moment;
}
