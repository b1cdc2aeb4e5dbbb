#include "game/dialogs/DialogLoad.h"

#include "engine/ui/Image.h"
#include "game/state/Preference.h"
#include "game/ui/PrefabController.h"

void DialogLoad::Show(engine::Action action) {
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
  StartCoroutine(_OnLoadComplete(std::move(action)));
  if (ImageBackground && PrefabController::Current())
    ImageBackground->SetSprite(PrefabController::Current()->Background(Preference::Instance()->DataGame.DefaultTheme));
}

engine::Routine DialogLoad::_OnLoadComplete(engine::Action action) {
  co_await engine::WaitForSeconds{0.02f};
  if (action) action();
}
