// The frame loop. One frame: input → Update → routines (frame and second waits) → delayed calls →
// tweens → layout → draw → end-of-frame routines → deferred destroys → a finished scene load.
// Modules above the core (input, tweens, layout, draw) plug into their phase with AddPhase.
#pragma once

#include <functional>
#include <vector>

namespace engine {

enum class Phase { Input, Tweens, Layout, Draw, Count };

class Engine {
 public:
  // Runs one frame that lasted `unscaledDelta` seconds of real time.
  static void Frame(float unscaledDelta);
  // Registers a handler for a phase; handlers of one phase run in registration order.
  static int AddPhase(Phase phase, std::function<void()> handler);
  static void RemovePhase(int id);

  // Application lifecycle, delivered to every live behaviour.
  static void Pause(bool paused);
  static void Quit();

  // Destroys every object, routine, delayed call and scene and rewinds the clock: a fresh process.
  static void Reset();
  // Called by Reset, so modules with their own state (tweens, input) clear it too.
  static void OnReset(std::function<void()> handler);
};

}  // namespace engine
