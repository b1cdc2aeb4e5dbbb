#include "game/ui/MapButton.h"

#include "engine/ui/Button.h"
#include "game/app/GameController.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogMap.h"

void MapButton::Start() {
  for (engine::ui::Button* button : {ButtonMap, ButtonLevel})
    if (button) button->onClick().AddListener([] { OpenMap(); });
}

void MapButton::OpenMap() {
  if (!GameController::DialogManager) return;
  if (::DialogMap* map = GameController::DialogManager->DialogMap()) map->Show();
}
