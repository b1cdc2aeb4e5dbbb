#include "game/dialogs/StatsButton.h"

#include "engine/ui/Button.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/ui/Popup.h"

void StatsButton::Start() {
  if (!ButtonStats) return;
  engine::Ref<StatsButton> self(this);
  ButtonStats->onClick().AddListener([self] {
    if (!self) return;
    if (self->Owner) self->Owner->Hide();
    GameEvents::Raise(DialogRequested{DialogId::Stats});
  });
}
