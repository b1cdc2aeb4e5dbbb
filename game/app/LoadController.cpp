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
  StartCoroutine(PreloadSounds());
  StartCoroutine(StartGame());
}

// Once the cover is on screen (the output opens and the clips decode in the frame after the
// first), not in the frame of their first play.
engine::Routine LoadController::PreloadSounds() {
  co_await engine::NextFrame{};
  if (GameController::AudioController)
    GameController::AudioController->Preload(
        {std::begin(DATA_RESOURCES::AUDIO::EFFECTS), std::end(DATA_RESOURCES::AUDIO::EFFECTS)});
}

engine::Routine LoadController::StartGame() {
  co_await engine::WaitForSeconds{0.5f};
  if (GameController::ScreenManager) GameController::ScreenManager->OpenStage(ScreenManager::GAME_SCENE::PLAY);
}
