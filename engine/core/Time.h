// The frame clock: scaled and unscaled time and deltas, time scale, frame count, target rate.
// Only the frame loop advances it; headless runs move it by whatever step the driver asks for.
// Both the clock and the application's flags are the run's (engine/core/Context.h): every boot
// starts them afresh.
#pragma once

#include <atomic>

#include "engine/core/Context.h"

namespace engine {

struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
  double time = 0, unscaledTime = 0;
  int frameCount = 0;
};

class Time {
 public:
  static float deltaTime() { return state().deltaTime; }
  static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
  static float time() { return static_cast<float>(state().time); }
  static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
  static double timeAsDouble() { return state().time; }
  static double unscaledTimeAsDouble() { return state().unscaledTime; }
  static float realtimeSinceStartup() { return static_cast<float>(state().unscaledTime); }
  static float timeScale() { return state().timeScale; }
  static void SetTimeScale(float scale) { state().timeScale = scale < 0 || scale != scale ? 0.0f : scale; }
  static int frameCount() { return state().frameCount; }

  // Starts a new frame that lasted `unscaledDelta` seconds of real time.
  static void BeginFrame(float unscaledDelta);
  static void Reset() { state() = TimeState{}; }

 private:
  static TimeState& state();
};

struct ApplicationState {
  int targetFrameRate = -1;
  bool paused = false;
  unsigned pauseHolds = 0;  // one bit per PauseReason held
  bool quitRequested = false;
  bool mobilePlatform = false;
  long long framesDrawn = 0;
  double wakeWithin = 1e300;
};

class Application {
 public:
  static int targetFrameRate() { return state().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
  static bool isPaused() { return state().paused; }
  static bool quitRequested() { return state().quitRequested; }
  // Asks the platform loop to end; it runs the quit handlers first.
  static void Quit() { state().quitRequested = true; }
  // Whether the game runs as on a phone, watching orientation and safe area (a desktop run
  // simulates one when asked to).
  static bool isMobilePlatform() { return state().mobilePlatform; }
  static void SetMobilePlatform(bool on) { state().mobilePlatform = on; }
  // Frames the window actually drew (a frame equal to the last drawn one is not drawn again);
  // always 0 without a window.
  static long long framesDrawn() { return state().framesDrawn; }
  static void CountFrameDrawn() { ++state().framesDrawn; }
  // Asks for the next frame within `seconds` of real time (0: the very next one). The asks of a
  // frame hold until the next frame begins; a loop that sleeps while nothing changes on screen
  // never sleeps past the earliest of them.
  static void WakeWithin(double seconds) {
    double& due = state().wakeWithin;
    if (seconds < due) due = seconds;
  }
  static double wakeWithin() { return state().wakeWithin; }
  // Safe from any thread: a loop asleep between frames takes a frame now (a worker's answer is
  // ready, a job was posted to the main thread). The platform's loop sets what wakes it.
  static void WakeFromAnyThread() {
    if (void (*wake)() = _wakeHandler.load(std::memory_order_acquire)) wake();
  }
  static void SetWakeHandler(void (*wake)()) { _wakeHandler.store(wake, std::memory_order_release); }

 private:
  friend class Engine;
  static ApplicationState& state();
  // Read from any thread, so it lives beside the context rather than in it; the platform's loop
  // sets it when it starts and clears it when it ends.
  static inline std::atomic<void (*)()> _wakeHandler{nullptr};
};

}  // namespace engine
