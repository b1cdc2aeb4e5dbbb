/*
 * Registers a builder for each scene name: Load creates the services and the sample screen, while
 * Main and Play add nothing.
 */
#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/SampleScreen.h"
#include "game/scenes/ServiceTree.h"

void RegisterScenes() {
  engine::SceneManager::RegisterScene("Load", [] {
    BuildServiceTree();
    BuildSampleScreen();
  });
  engine::SceneManager::RegisterScene("Main", [] {});
  engine::SceneManager::RegisterScene("Play", [] {});
}
