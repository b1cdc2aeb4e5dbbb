#include "game/app/LoadController.h"

#include <iterator>

#include "game/app/GameController.h"
#include "game/app/ScreenManager.h"
#include "game/dialogs/DialogLoad.h"
#include "game/dialogs/DialogManager.h"
#include "game/services/AudioController.h"
#include "game/ui/DATA_RESOURCES.h"

void LoadController::Start() {
  if (GameController::DialogManager)
    if (::DialogLoad* cover = GameController::DialogManager->DialogLoad()) cover->Show(engine::Action{});
  // The cover is up: the sounds of play are decoded now, not in the frame of their first play.
  if (GameController::AudioController)
    GameController::AudioController->Preload(
        {std::begin(DATA_RESOURCES::AUDIO::EFFECTS), std::end(DATA_RESOURCES::AUDIO::EFFECTS)});
  StartCoroutine(StartGame());
}

engine::Routine LoadController::StartGame() {
  co_await engine::WaitForSeconds{0.5f};
  if (GameController::ScreenManager) GameController::ScreenManager->OpenStage(ScreenManager::GAME_SCENE::PLAY);
}
