#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/ServiceTree.h"

void RegisterScenes() {
  engine::SceneManager::RegisterScene("Load", [] { BuildServiceTree(); });
  engine::SceneManager::RegisterScene("Main", [] {});
  engine::SceneManager::RegisterScene("Play", [] {});
}
