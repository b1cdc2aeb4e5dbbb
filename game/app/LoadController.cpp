#include "game/app/LoadController.h"

#include "game/app/GameController.h"
#include "game/app/ScreenManager.h"
#include "game/ui/DialogLoad.h"
#include "game/ui/DialogManager.h"

void LoadController::Start() {
  if (GameController::DialogManager)
    if (::DialogLoad* cover = GameController::DialogManager->DialogLoad()) cover->Show(engine::Action{});
  StartCoroutine(StartGame());
}

engine::Routine LoadController::StartGame() {
  co_await engine::WaitForSeconds{0.5f};
  if (GameController::ScreenManager) GameController::ScreenManager->OpenStage(ScreenManager::GAME_SCENE::PLAY);
}
