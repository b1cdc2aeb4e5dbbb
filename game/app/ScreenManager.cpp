/*
 * Carries out a stage switch as one coroutine: OpenStage resets the shared state and starts
 * _OpenStage, which closes the old stage, loads the scene and opens the new one. IsLoadScreen is
 * true from the request until just before the new stage opens.
 */
#include "game/app/ScreenManager.h"

#include <iterator>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/app/GameController.h"
#include "game/app/MainController.h"
#include "game/core/PlayController.h"
#include "game/dialogs/DialogLoad.h"
#include "game/dialogs/DialogManager.h"
#include "game/services/AudioController.h"
#include "game/ui/DATA_RESOURCES.h"

const char* ScreenManager::SceneName(GAME_SCENE stage) {
  switch (stage) {
    case GAME_SCENE::MAIN: return "Main";
    case GAME_SCENE::PLAY: return "Play";
    default: return "Load";
  }
}

// Stopping the coroutines drops a switch still under way, so the latest request wins. The time
// scale returns to 1, so a paused or slowed game does not carry over into the next stage.
void ScreenManager::OpenStage(GAME_SCENE stage, engine::Action callback) {
  engine::Time::SetTimeScale(1);
  IsLoadScreen = true;
  StopAllCoroutines();
  StartCoroutine(_OpenStage(stage, std::move(callback)));
}

engine::Routine ScreenManager::_OpenStage(GAME_SCENE stage, engine::Action callback) {
  co_await engine::EndOfFrame{};
  // The old controller is told before the load starts, while its scene is still there.
  if (CurrentStage) CurrentStage->OnStageClose();
  PreviouScene = GameScene;
  GameScene = stage;
  auto load = engine::SceneManager::LoadSceneAsync(SceneName(stage));
  while (load && !load->isDone()) co_await engine::EndOfFrame{};
  if (stage == GAME_SCENE::MAIN) {
    MainController = engine::FindObjectOfType<::MainController>();
    CurrentStage = MainController.get();
  } else if (stage == GAME_SCENE::PLAY) {
    PlayController = engine::FindObjectOfType<::PlayController>();
    CurrentStage = PlayController.get();
  }
  // Runs before OnStageOpen, so the caller can prepare the stage. If GameScene has changed by
  // then, this stage is not opened and IsLoadScreen stays set.
  if (callback) callback();
  if (GameScene == stage) {
    IsLoadScreen = false;
    if (CurrentStage) CurrentStage->OnStageOpen();
  }
  co_await engine::WaitForSeconds{0.5f};
  // The cover stays while the platform still fetches what the stage draws (the browser's first
  // visit), so no picture appears late under the player's eyes; never longer than COVER_WAIT.
  const bool awaited = engine::Resources::Awaiting();
  // Counted in unscaled time, so the limit still holds when the stage has set the time scale to 0.
  for (float waited = 0; engine::Resources::Awaiting() && waited < COVER_WAIT;
       waited += engine::Time::unscaledDeltaTime())
    co_await engine::EndOfFrame{};
  // The sounds came with them: decoded now, under the cover, as the loading stage does.
  if (awaited && GameController::AudioController)
    GameController::AudioController->Preload(
        {std::begin(DATA_RESOURCES::AUDIO::EFFECTS), std::end(DATA_RESOURCES::AUDIO::EFFECTS)});
  if (GameController::DialogManager)
    if (::DialogLoad* cover = GameController::DialogManager->DialogLoad()) cover->Hide();
}
