/*
 * Hands the engine the templates and the builder function of each scene, filed under the scene's
 * name.
 */
#include "game/app/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/SceneBuilder.h"
#include "game/app/LoadController.h"
#include "game/app/MainController.h"
#include "game/app/ServiceTree.h"
#include "game/scenes/MenuDialogs.h"
#include "game/scenes/PlayScene.h"
#include "game/scenes/Templates.h"

namespace {

// The service tree is built before the LoadController, whose Start uses the dialog, audio and
// screen managers.
void BuildLoadScene() {
  engine::BuildScope scope;
  BuildServiceTree();
  engine::ui::SceneNode::Root("LoadController").Add<LoadController>();
}

void BuildMainScene() {
  engine::BuildScope scope;
  engine::ui::SceneNode::Root("MainController").Add<MainController>();
}

}  // namespace

void RegisterScenes() {
  templates::RegisterBottle();
  templates::RegisterLoadCover();
  templates::RegisterWinPopup();
  templates::RegisterEffects();
  templates::RegisterProgressDialogs();
  templates::RegisterMapDialog();
  RegisterMenuDialogTemplates();
  // These names must match those that ScreenManager::SceneName returns, since scenes are loaded by
  // name.
  engine::SceneManager::RegisterScene("Load", BuildLoadScene);
  engine::SceneManager::RegisterScene("Main", BuildMainScene);
  engine::SceneManager::RegisterScene("Play", BuildPlayScene);
}
