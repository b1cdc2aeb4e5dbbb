#include "engine/core/Engine.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct PhaseHandler {
  int id;
  std::function<void()> fn;
};

struct Hooks {
  // Shared so that a handler added or removed while its phase runs never frees the one running.
  std::vector<std::shared_ptr<PhaseHandler>> phases[static_cast<int>(Phase::Count)];
  std::vector<std::function<void()>> resets;
  std::vector<std::string> modules;
  int nextId = 1;
};

Hooks& hooks() {
  static Hooks& h = *new Hooks;  // never destroyed: objects may outlive static destruction
  return h;
}

// Handlers added during the walk run in it too; the list is read afresh at every step.
void RunPhase(Phase phase) {
  auto& list = hooks().phases[static_cast<int>(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::shared_ptr<PhaseHandler> handler = list[i];
    handler->fn();
  }
}

}  // namespace

void Engine::Frame(float unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  World& world = World::Get();
  RunPhase(Phase::Input);
  world.RunUpdates();
  Scheduler().ResumeTimed(Time::frameCount(), Time::timeAsDouble(), Time::unscaledTimeAsDouble());
  world.RunInvokes(Time::timeAsDouble());
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);
  Scheduler().ResumeEndOfFrame(Time::frameCount());
  world.FlushDestroys();
  SceneManager::CompletePendingLoad();
}

int Engine::AddPhase(Phase phase, std::function<void()> handler) {
  int id = hooks().nextId++;
  hooks().phases[static_cast<int>(phase)].push_back(std::make_shared<PhaseHandler>(PhaseHandler{id, std::move(handler)}));
  return id;
}

void Engine::RemovePhase(int id) {
  for (auto& list : hooks().phases) std::erase_if(list, [&](auto& h) { return h->id == id; });
}

bool Engine::IsInstalled(std::string_view name) {
  for (const std::string& module : hooks().modules)
    if (module == name) return true;
  return false;
}

bool Engine::InstallModule(std::string_view name, const std::function<void()>& join) {
  if (IsInstalled(name)) return false;
  hooks().modules.emplace_back(name);
  join();
  return true;
}

void Engine::Pause(bool paused) {
  if (Application::_paused == paused) return;
  Application::_paused = paused;
  World::Get().BroadcastPause(paused);
}

void Engine::Quit() {
  Application::_quitRequested = true;
  World::Get().BroadcastQuit();
}

void Engine::Reset() {
  World::Get().Clear();
  Scheduler().Clear();
  SceneManager::Reset();
  auto& resets = hooks().resets;
  for (std::size_t i = 0; i < resets.size(); ++i) {
    auto fn = resets[i];  // a handler may register another one
    fn();
  }
  Time::Reset();
  Application::_paused = false;
  Application::_quitRequested = false;
  Application::_targetFrameRate = -1;
  Application::_framesDrawn = 0;
}

void Engine::OnReset(std::function<void()> handler) { hooks().resets.push_back(std::move(handler)); }

}  // namespace engine
