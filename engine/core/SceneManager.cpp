#include "engine/core/SceneManager.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Scenes {
  std::unordered_map<std::string, SceneManager::Builder> builders;
  std::string active;
  std::shared_ptr<AsyncOperation> pending;
};

Scenes& scenes() {
  static Scenes& s = *new Scenes;  // never destroyed, like the world
  return s;
}

// Destroys every root not kept across loads, then builds the new scene's roots.
void ReplaceLoadedObjects(const std::string& name) {
  World& world = World::Get();
  std::vector<Ref<GameObject>> doomed;
  for (auto& root : world.roots())
    if (!root->keptAcrossLoads()) doomed.emplace_back(root.get());
  for (auto& ref : doomed)
    if (GameObject* o = ref.get()) world.DestroyImmediate(o);
  scenes().active = name;
  BuildScope scope;
  scenes().builders[name]();
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  scenes().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return scenes().builders.count(name) > 0; }

bool SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("unknown scene '" + name + "'");
    return false;
  }
  ReplaceLoadedObjects(name);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("unknown scene '" + name + "'");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->_scene = name;
  op->_requestFrame = Time::frameCount();
  // A newer request replaces one that has not finished; the old operation never completes.
  scenes().pending = op;
  Application::WakeWithin(0);  // the next frame completes it
  return op;
}

const std::string& SceneManager::activeSceneName() { return scenes().active; }

void SceneManager::CompletePendingLoad() {
  auto op = scenes().pending;
  if (!op) return;
  scenes().pending.reset();
  ReplaceLoadedObjects(op->_scene);
  op->_done = true;
}

void SceneManager::Reset() {
  scenes().active.clear();
  scenes().pending.reset();
}

}  // namespace engine
