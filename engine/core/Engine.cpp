#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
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

struct Module {
  std::string name;
  std::function<void()> join;
};

// What the frame is made of: the phases' handlers, the modules in the order they joined and the
// handlers that clear their state.
struct Hooks {
  // Shared so that a handler added or removed while its phase runs never frees the one running.
  std::vector<std::shared_ptr<PhaseHandler>> phases[static_cast<int>(Phase::Count)];
  std::vector<std::function<void()>> resets;
  std::vector<Module> modules;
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
  Application::state().wakeWithin = std::numeric_limits<double>::infinity();
  Time::BeginFrame(unscaledDelta);
  World& world = World::Get();
  RunPhase(Phase::Input);
  world.RunUpdates();
  Scheduler().ResumeTimed(Time::frameCount(), Time::timeAsDouble(), Time::unscaledTimeAsDouble());
  world.RunInvokes(Time::timeAsDouble());
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);
  Scheduler().ResumeEndOfFrame();
  world.FlushDestroys();
  SceneManager::CompletePendingLoad();
}

double Engine::SecondsToNextDue() {
  const float scale = Time::timeScale();
  double due = std::min(Application::wakeWithin(),
                        Scheduler().SecondsToNextResume(Time::timeAsDouble(), Time::unscaledTimeAsDouble(), scale));
  due = std::min(due, World::Get().SecondsToNextInvoke(Time::timeAsDouble(), scale));
  return std::max(0.0, due);
}

int Engine::AddPhase(Phase phase, std::function<void()> handler) {
  int id = hooks().nextId++;
  hooks().phases[static_cast<int>(phase)].push_back(
      std::make_shared<PhaseHandler>(PhaseHandler{id, std::move(handler)}));
  return id;
}

void Engine::RemovePhase(int id) {
  for (auto& list : hooks().phases) std::erase_if(list, [&](auto& h) { return h->id == id; });
}

bool Engine::IsInstalled(std::string_view name) {
  for (const Module& module : hooks().modules)
    if (module.name == name) return true;
  return false;
}

std::vector<std::string> Engine::InstalledModules() {
  std::vector<std::string> names;
  for (const Module& module : hooks().modules) names.push_back(module.name);
  return names;
}

bool Engine::InstallModule(std::string_view name, std::function<void()> join) {
  if (IsInstalled(name)) return false;
  hooks().modules.push_back({std::string(name), join});
  join();
  return true;
}

void Engine::Pause(bool paused, PauseReason reason) {
  const unsigned bit = 1u << static_cast<unsigned>(reason);
  ApplicationState& app = Application::state();
  const bool held = (app.pauseHolds & bit) != 0;
  if (held == paused) return;
  app.pauseHolds = paused ? app.pauseHolds | bit : app.pauseHolds & ~bit;
  app.paused = app.pauseHolds != 0;
  if (paused || !app.paused) World::Get().BroadcastPause(paused);
}

void Engine::Quit() {
  Application::state().quitRequested = true;
  World::Get().BroadcastQuit();
}

void Engine::Shutdown() {
  World::Get().Clear();
  Scheduler().Clear();
  SceneManager::Reset();
  Hooks& h = hooks();
  for (std::size_t i = 0; i < h.resets.size(); ++i) {
    auto fn = h.resets[i];  // a handler may register another one
    fn();
  }
  h.resets.clear();
  // The run's state objects go after the handlers: a handler tells a device or a queue while
  // what it names still exists.
  // The clock, the application's flags and the screen are among them.
  Context::Clear();
  for (auto& list : h.phases) list.clear();
  h.modules.clear();
  Debug::SetLogEnabled(true);
}

void Engine::Reset() {
  std::vector<Module> joined = hooks().modules;
  Shutdown();
  for (Module& module : joined) InstallModule(module.name, std::move(module.join));
}

void Engine::OnReset(std::function<void()> handler) { hooks().resets.push_back(std::move(handler)); }

}  // namespace engine
