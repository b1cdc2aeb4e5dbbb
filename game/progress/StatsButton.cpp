/*
 * Opens the statistics dialog on a click, looking the dialog up at that moment and passing it this
 * button's Owner.
 */
#include "game/progress/StatsButton.h"

#include "engine/ui/Button.h"
#include "game/app/GameController.h"
#include "game/progress/DialogStats.h"
#include "game/ui/DialogManager.h"

void StatsButton::Start() {
  if (!ButtonStats) return;
  engine::Ref<StatsButton> self(this);
  ButtonStats->onClick().AddListener([self] {
    // The click can come long after Start, so the reference is tested before Owner is read through
    // it.
    if (!self) return;
    if (GameController::DialogManager)
      if (::DialogStats* stats = GameController::DialogManager->DialogStats()) stats->ShowFrom(self->Owner);
  });
}
