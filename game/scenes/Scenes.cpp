#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"

void RegisterScenes() {
  engine::SceneManager::RegisterScene("Load", [] {});
  engine::SceneManager::RegisterScene("Main", [] {});
  engine::SceneManager::RegisterScene("Play", [] {});
}
