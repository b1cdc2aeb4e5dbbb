// The frame loop. One frame: input → Update → routines (frame and second waits) → delayed calls →
// tweens → layout → draw → end-of-frame routines → deferred destroys → a finished scene load.
// Modules above the core (input, tweens, layout, draw, the services) join the frame through one
// boot that installs them in a written order; Shutdown lets go of them, Reset is both.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Phase { Input, Tweens, Layout, Draw, Count };

// Why the application is paused. Each reason is held on its own: the player leaving while an ad
// shows pauses (and saves) again, and the game resumes only once every reason is released.
enum class PauseReason { Player, Ad, Count };

class Engine {
 public:
  // Runs one frame that lasted `unscaledDelta` seconds of real time.
  static void Frame(float unscaledDelta);
  // Registers a handler for a phase; handlers of one phase run in registration order.
  static int AddPhase(Phase phase, std::function<void()> handler);
  static void RemovePhase(int id);
  // Runs `join` (which adds the module's phases and reset handlers) unless a module of that
  // name has joined already; true when it ran now. Reset joins every module again, in the order
  // they first joined; Shutdown forgets them.
  static bool InstallModule(std::string_view name, std::function<void()> join);
  static bool IsInstalled(std::string_view name);
  // The names of the joined modules, in the order they joined.
  static std::vector<std::string> InstalledModules();

  // Application lifecycle, delivered to every live behaviour. Taking a reason that is not held
  // yet delivers OnApplicationPause(true), even when another reason already paused the game;
  // releasing the last one delivers OnApplicationPause(false).
  static void Pause(bool paused, PauseReason reason = PauseReason::Player);
  static void Quit();
  // Seconds of real time from now until the next frame has work to do: 0 when a routine waits on
  // the next frame (or a condition), a scene loads, a tween runs or something asked (Application::WakeWithin);
  // otherwise the next timed routine or delayed call; infinity when nothing is due.
  static double SecondsToNextDue();

  // Destroys every object, routine, delayed call and scene, runs every reset handler, destroys
  // the run's state objects (engine::Context: the clock, the screen, the services, the record),
  // drops every phase and module and turns the log back on: nothing of the run is left.
  static void Shutdown();
  // Shutdown, then every module that had joined joins again in the same order: a fresh process.
  static void Reset();
  // Called by Shutdown (and so by Reset), before the run's state objects go: for what lives
  // outside the context and must be told (a device, a queue the workers share, a process).
  static void OnReset(std::function<void()> handler);
};

}  // namespace engine
