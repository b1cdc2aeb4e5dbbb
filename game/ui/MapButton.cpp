/*
 * Both buttons raise one dialog request as a game event, so nothing here touches the dialog
 * itself.
 */
#include "game/ui/MapButton.h"

#include "engine/ui/Button.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"

void MapButton::Start() {
  for (engine::ui::Button* button : {ButtonMap, ButtonLevel})
    if (button) button->onClick().AddListener([] { OpenMap(); });
}

void MapButton::OpenMap() { GameEvents::Raise(DialogRequested{DialogId::Map}); }
