#include "engine/core/Engine.h"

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
  std::vector<PhaseHandler> phases[static_cast<int>(Phase::Count)];
  std::vector<std::function<void()>> resets;
  int nextId = 1;
};

Hooks& hooks() {
  static Hooks& h = *new Hooks;  // never destroyed: objects may outlive static destruction
  return h;
}

void RunPhase(Phase phase) {
  for (auto& h : hooks().phases[static_cast<int>(phase)]) h.fn();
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
  hooks().phases[static_cast<int>(phase)].push_back({id, std::move(handler)});
  return id;
}

void Engine::RemovePhase(int id) {
  for (auto& list : hooks().phases) std::erase_if(list, [&](auto& h) { return h.id == id; });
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
  for (auto& fn : hooks().resets) fn();
  Time::Reset();
  Application::_paused = false;
  Application::_quitRequested = false;
  Application::_targetFrameRate = -1;
}

void Engine::OnReset(std::function<void()> handler) { hooks().resets.push_back(std::move(handler)); }

}  // namespace engine
