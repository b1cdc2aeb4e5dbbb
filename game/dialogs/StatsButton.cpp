/*
 * Opens the statistics from the settings, passing the owning dialog along so they can return to
 * it; without a dialog manager a press does nothing.
 */
#include "game/dialogs/StatsButton.h"

#include "engine/ui/Button.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogStats.h"
#include "game/ui/Popup.h"

void StatsButton::Start() {
  if (!ButtonStats) return;
  engine::Ref<StatsButton> self(this);
  ButtonStats->onClick().AddListener([self] {
    if (!self) return;
    if (::DialogManager* dialogs = DialogManager::Current())
      if (::DialogStats* stats = dialogs->DialogStats()) stats->ShowFrom(self->Owner);
  });
}
