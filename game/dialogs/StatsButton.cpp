#include "game/dialogs/StatsButton.h"

#include "engine/ui/Button.h"
#include "game/app/GameController.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogStats.h"

void StatsButton::Start() {
  if (!ButtonStats) return;
  engine::Ref<StatsButton> self(this);
  ButtonStats->onClick().AddListener([self] {
    if (!self) return;
    if (self->Owner) self->Owner->Hide();
    if (GameController::DialogManager)
      if (::DialogStats* stats = GameController::DialogManager->DialogStats()) stats->Show();
  });
}
