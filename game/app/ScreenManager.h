// Switches between the stages (one scene each): closes the current stage, loads the next scene in
// the background, finds its controller, opens it, and half a second later takes the loading cover
// away. Lives in the application controller's tree, so it survives the loads it makes.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RunValue.h"
#include "game/ui/BaseController.h"

class LoadController;
class MainController;
class PlayController;
class StageController;

class ScreenManager : public BaseController {
 public:
  enum class GAME_SCENE { LOAD = 0, MAIN = 1, PLAY = 2 };
  static const char* SceneName(GAME_SCENE stage);
  // The longest the loading cover waits for resources still being fetched (seconds).
  static constexpr float COVER_WAIT = 10;

  static inline engine::RunValue<bool, struct IsLoadScreenTag> IsLoadScreen;
  ::LoadController* LoadController = nullptr;
  engine::Ref<::PlayController> PlayController;
  engine::Ref<::MainController> MainController;
  engine::Ref<StageController> CurrentStage;
  GAME_SCENE GameScene = GAME_SCENE::LOAD;
  GAME_SCENE PreviouScene = GAME_SCENE::LOAD;

  void OpenStage(GAME_SCENE stage) { OpenStage(stage, engine::Action{}); }
  void OpenStage(GAME_SCENE stage, engine::Action callback);
  engine::Routine _OpenStage(GAME_SCENE stage, engine::Action callback);
};
