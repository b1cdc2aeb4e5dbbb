// The frame clock: scaled and unscaled time and deltas, time scale, frame count, target rate.
// Only the frame loop advances it; headless runs move it by whatever step the driver asks for.
#pragma once

#include <atomic>

namespace engine {

struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
  double time = 0, unscaledTime = 0;
  int frameCount = 0;
};

class Time {
 public:
  static float deltaTime() { return s.deltaTime; }
  static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
  static float time() { return static_cast<float>(s.time); }
  static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
  static double timeAsDouble() { return s.time; }
  static double unscaledTimeAsDouble() { return s.unscaledTime; }
  static float realtimeSinceStartup() { return static_cast<float>(s.unscaledTime); }
  static float timeScale() { return s.timeScale; }
  static void SetTimeScale(float scale) { s.timeScale = scale < 0 || scale != scale ? 0.0f : scale; }
  static int frameCount() { return s.frameCount; }

  // Starts a new frame that lasted `unscaledDelta` seconds of real time.
  static void BeginFrame(float unscaledDelta);
  static void Reset() { s = TimeState{}; }

 private:
  static inline TimeState s{};
};

class Application {
 public:
  static int targetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  static bool isPaused() { return _paused; }
  static bool quitRequested() { return _quitRequested; }
  // Asks the platform loop to end; it runs the quit handlers first.
  static void Quit() { _quitRequested = true; }
  // Whether the game runs as on a phone, watching orientation and safe area (a desktop run
  // simulates one when asked to).
  static bool isMobilePlatform() { return _mobilePlatform; }
  static void SetMobilePlatform(bool on) { _mobilePlatform = on; }
  // Frames the window actually drew (a frame equal to the last drawn one is not drawn again);
  // always 0 without a window.
  static long long framesDrawn() { return _framesDrawn; }
  static void CountFrameDrawn() { ++_framesDrawn; }
  // Asks for the next frame within `seconds` of real time (0: the very next one). The asks of a
  // frame hold until the next frame begins; a loop that sleeps while nothing changes on screen
  // never sleeps past the earliest of them.
  static void WakeWithin(double seconds) { _wakeWithin = seconds < _wakeWithin ? seconds : _wakeWithin; }
  static double wakeWithin() { return _wakeWithin; }
  // Safe from any thread: a loop asleep between frames takes a frame now (a worker's answer is
  // ready, a job was posted to the main thread). The platform's loop sets what wakes it.
  static void WakeFromAnyThread() {
    if (void (*wake)() = _wakeHandler.load(std::memory_order_acquire)) wake();
  }
  static void SetWakeHandler(void (*wake)()) { _wakeHandler.store(wake, std::memory_order_release); }

 private:
  friend class Engine;
  static inline int _targetFrameRate = -1;
  static inline bool _paused = false;
  static inline unsigned _pauseHolds = 0;  // one bit per PauseReason held
  static inline bool _quitRequested = false;
  static inline bool _mobilePlatform = false;
  static inline long long _framesDrawn = 0;
  static inline double _wakeWithin = 1e300;
  static inline std::atomic<void (*)()> _wakeHandler{nullptr};
};

}  // namespace engine
