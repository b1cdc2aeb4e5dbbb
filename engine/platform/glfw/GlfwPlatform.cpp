#include "engine/platform/glfw/GlfwPlatform.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <memory>

#include "engine/platform/web/WebPage.h"
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/glfw/Letterbox.h"
#include "engine/platform/services/Clipboard.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 1.0f / 3.0f;  // a stall (dragging the window, a debugger) counts as this
constexpr float kBaseDpi = 96.0f;
// After this many frames in a row drew nothing, the loop (the window's and the browser's) sleeps until the engine's
// next due work (a timed routine, a delayed call, a tween, a slice of work), a touch or a redraw; at most this long, so
// what a behaviour's Update reads off the clock is never later than that.
constexpr int kUndrawnFramesBeforeSlow = 30;
constexpr double kLongestSleep = 1.0;
#ifdef __EMSCRIPTEN__
// Work due sooner than this waits for the animation frame instead.
constexpr double kShortestSleep = 0.05;
#endif

GlfwPlatform* PlatformOf(GLFWwindow* window) { return static_cast<GlfwPlatform*>(glfwGetWindowUserPointer(window)); }

void ReportGlfwError(int code, const char* description) {
  Debug::LogWarning("window: " + std::string(description) + " (GLFW error " + std::to_string(code) + ")");
}

bool glfwReady = false;

// Ctrl-C or a polite kill while playing ends the game as the close button does, so quit
// handlers (saving the record) still run.
#ifndef __EMSCRIPTEN__
volatile std::sig_atomic_t stopSignalled = 0;
void OnStopSignal(int) { stopSignalled = 1; }

// Set by whatever ends the loop's sleep early: the window's input and exposure, another thread's
// wake-up (glfwPostEmptyEvent may be called from any thread).
std::atomic<bool> wakeAsked{false};
void WakeFromAnyThread() {
  wakeAsked.store(true, std::memory_order_release);
  glfwPostEmptyEvent();
}
#endif

// The latest GLFW error text (the browser's GLFW has no error query).
std::string LastGlfwError(const char* otherwise) {
#ifndef __EMSCRIPTEN__
  const char* description = nullptr;
  glfwGetError(&description);
  if (description) return description;
#endif
  return otherwise;
}

bool InitGlfw(std::string& why) {
  if (glfwReady) return true;
  glfwSetErrorCallback(nullptr);
  if (!glfwInit()) {
    why = LastGlfwError("GLFW could not start");
    return false;
  }
  glfwSetErrorCallback(ReportGlfwError);
  glfwReady = true;
  return true;
}

// The window's size: as asked, shrunk to fit the monitor's work area with the same shape. In the
// browser the page decides the canvas size.
void FitToMonitor([[maybe_unused]] int& width, [[maybe_unused]] int& height) {
#ifndef __EMSCRIPTEN__
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  if (!monitor) return;
  int x = 0, y = 0, w = 0, h = 0;
  glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
  float sx = 1, sy = 1;
  glfwGetMonitorContentScale(monitor, &sx, &sy);
  if (h <= 0 || sy <= 0) return;
  float room = h * 0.92f / sy;
  if (height > room) {
    width = std::max(1, static_cast<int>(width * room / height));
    height = std::max(1, static_cast<int>(room));
  }
#endif
}

// Display pixels per window unit: the monitor's content scale on the desktop; in the browser
// the framebuffer's size against the canvas's.
float ContentScale([[maybe_unused]] GLFWwindow* window) {
#ifdef __EMSCRIPTEN__
  return WebPage::PixelRatio();
#else
  float sx = 1, sy = 1;
  glfwGetWindowContentScale(window, &sx, &sy);
  return sy;
#endif
}

GLFWwindow* CreateWindow(int width, int height, const GlfwOptions& options, int contextApi) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
#ifndef __EMSCRIPTEN__
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, options.className.c_str());
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.className.c_str());
#endif
  return glfwCreateWindow(width, height, options.title.c_str(), nullptr, nullptr);
}

// The window's icon from PNG bytes; a picture that does not decode leaves the default one. A page
// has the icons its manifest names.
void SetWindowIcon([[maybe_unused]] GLFWwindow* window, [[maybe_unused]] const std::string& png) {
#ifndef __EMSCRIPTEN__
  if (png.empty()) return;
  std::string error;
  std::optional<Bitmap> icon = Bitmap::DecodePng(png, error);
  if (!icon) {
    Debug::LogWarning("window icon: " + error);
    return;
  }
  GLFWimage image{icon->width, icon->height, icon->pixels.data()};
  glfwSetWindowIcon(window, 1, &image);
#endif
}

}  // namespace

GlfwPlatform::GlfwPlatform() = default;
GlfwPlatform::~GlfwPlatform() { Close(); }

bool GlfwPlatform::DisplayAvailable(std::string& why) {
#if !defined(__EMSCRIPTEN__) && !defined(__APPLE__) && !defined(_WIN32)
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) {
    why = "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
    return false;
  }
#endif
  return InitGlfw(why);
}

bool GlfwPlatform::Open(GlfwOptions options, std::string& error) {
  options_ = std::move(options);
  if (!DisplayAvailable(error)) return false;
  int width = options_.width, height = options_.height;
  FitToMonitor(width, height);
  // The pictures decode while the window and its context come up.
  atlas_.Prefetch(options_.prefetch);
  if (options_.decodeAhead) atlas_.PlanDecodeAhead(options_.decodeAhead);
  if (!options_.prefetchText.empty()) Font::Default()->PrefetchGlyphs(options_.prefetchText);
  // The platform's own context API first; EGL when that cannot make an ES context.
  window_ = CreateWindow(width, height, options_, GLFW_NATIVE_CONTEXT_API);
  if (!window_) window_ = CreateWindow(width, height, options_, GLFW_EGL_CONTEXT_API);
  if (!window_) {
    error = "cannot open an OpenGL ES 2 window: " + LastGlfwError("unknown reason");
    return false;
  }
  SetWindowIcon(window_, options_.iconPng);
  glfwMakeContextCurrent(window_);
  glfwSetWindowUserPointer(window_, this);
  glfwSetMouseButtonCallback(
      window_, [](GLFWwindow* w, int button, int action, int) { PlatformOf(w)->OnMouseButton(button, action); });
  glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) { PlatformOf(w)->OnCursor(x, y); });
  glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
    PlatformOf(w)->iconified_ = iconified == GLFW_TRUE;
    PlatformOf(w)->OnLifecycle();
  });
  // An exposed window may have lost its pixels: the next frame draws whatever it shows.
  glfwSetWindowRefreshCallback(window_, [](GLFWwindow* w) {
    PlatformOf(w)->mustDraw_ = true;
    PlatformOf(w)->WakeLoop();
  });
  // The window's size is asked of the display server only when it says it changed (each question
  // is a round trip that wakes the loop).
  glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int, int) {
    PlatformOf(w)->screenChanged_ = true;
    PlatformOf(w)->WakeLoop();
  });
#ifndef __EMSCRIPTEN__
  glfwSetWindowContentScaleCallback(window_, [](GLFWwindow* w, float, float) {
    PlatformOf(w)->screenChanged_ = true;
    PlatformOf(w)->WakeLoop();
  });
#endif
  glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
    PlatformOf(w)->focused_ = focused == GLFW_TRUE;
    PlatformOf(w)->OnLifecycle();
  });
  GLFWwindow* clipboardWindow = window_;
  Clipboard::SetSystemCopy(
      [clipboardWindow](const std::string& text) { glfwSetClipboardString(clipboardWindow, text.c_str()); });
  if (!renderer_.Init(error)) {
    error = "cannot set up the renderer: " + error;
    Close();
    return false;
  }
#ifdef __EMSCRIPTEN__
  // The page's touches are the finger; a restored WebGL context gets a new renderer, whose first
  // draw uploads the atlas and the font again.
  WebPageHooks hooks;
  hooks.touch = [this](int phase, double x, double y) {
    WakeBrowserLoop();
    Vector2 at = ToScreen(x, y);
    bool inside = at.x >= 0 && at.y >= 0 && at.x < viewport_.width && at.y < viewport_.height;
    if (phase == 0 && inside) {
      buttonDown_ = true;
      if (options_.pointer) options_.pointer({PointerPhase::Down, at, true});
    } else if (phase == 1) {
      if (options_.pointer) options_.pointer({PointerPhase::Move, at, buttonDown_});
    } else if (phase >= 2 && buttonDown_) {
      buttonDown_ = false;
      Vector2 away{-1e6f, -1e6f};  // a cancelled touch lifts off nothing, so it taps nothing
      if (options_.pointer) options_.pointer({PointerPhase::Up, phase == 3 ? away : at, false});
    }
  };
  hooks.contextRestored = [this] {
    std::destroy_at(&renderer_);
    std::construct_at(&renderer_);
    std::string why;
    if (!renderer_.Init(why)) Debug::LogWarning("window: the restored WebGL context failed: " + why);
    renderer_.SetKeepsFrame(WebPage::KeepsDrawingBuffer());
    mustDraw_ = true;
  };
  hooks.redraw = [this] {
    mustDraw_ = true;
    WakeBrowserLoop();
  };
  hooks.wake = [this] { WakeBrowserLoop(); };
  hooks.assetsArrived = [this] {
    // Whatever came (pictures drawn as placeholders, a script's font, sounds, levels, texts), the
    // next frame lays out again and draws whole, so the game picks it up.
    Resources::NoteArrival();
    if (font_) font_->LoadMissingFallbacks();
    atlas_.ForgetPlaceholders();
    ui::MarkAllLayout();  // texts and pictures may measure differently now
    mustDraw_ = true;
    WakeBrowserLoop();
  };
  WebPage::Attach(std::move(hooks));
#endif
#ifdef __EMSCRIPTEN__
  renderer_.SetKeepsFrame(WebPage::KeepsDrawingBuffer());
#endif
  font_ = Font::Default();
  atlas_.SetMaxSize(renderer_.maxTextureSize());
#ifndef __EMSCRIPTEN__
  // A desktop context is never lost, so the texture alone holds the atlas's pixels (a browser's
  // atlas keeps them for a restored context).
  if (renderer_.CanCopyTextures()) atlas_.SetKeepsPixels(false);
#endif
  batcher_.SetAtlas(&atlas_);
  batcher_.SetFont(font_);
  UpdateScreen();
  lastFrame_ = std::chrono::steady_clock::now();
  return true;
}

void GlfwPlatform::Close() {
  if (!window_) return;
  Clipboard::SetSystemCopy(nullptr);
  glfwDestroyWindow(window_);
  window_ = nullptr;
}

bool GlfwPlatform::shouldClose() const { return !window_ || glfwWindowShouldClose(window_); }

void GlfwPlatform::RequestClose() {
  if (window_) glfwSetWindowShouldClose(window_, GLFW_TRUE);
}

void GlfwPlatform::CancelClose() {
  if (window_) glfwSetWindowShouldClose(window_, GLFW_FALSE);
  quitDelivered_ = false;
}

Vector2 GlfwPlatform::ToScreen(double x, double y) const {
  int ww = 1, wh = 1;
  glfwGetWindowSize(window_, &ww, &wh);
  return Letterbox::ToViewport(x, y, ww, wh, framebufferWidth_, framebufferHeight_, viewport_);
}

void GlfwPlatform::OnMouseButton(int button, int action) {
  WakeLoop();
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  double x = 0, y = 0;
  glfwGetCursorPos(window_, &x, &y);
  Vector2 at = ToScreen(x, y);
  bool inside = at.x >= 0 && at.y >= 0 && at.x < viewport_.width && at.y < viewport_.height;
  if (action == GLFW_PRESS && inside) {
    buttonDown_ = true;
    if (options_.pointer) options_.pointer({PointerAction::Down, at, true});
  } else if (action == GLFW_RELEASE && buttonDown_) {
    // A finger lifted over the bars still ends its touch.
    buttonDown_ = false;
    if (options_.pointer) options_.pointer({PointerAction::Up, at, false});
  }
}

void GlfwPlatform::OnCursor(double x, double y) {
  WakeLoop();
  if (options_.pointer) options_.pointer({PointerAction::Move, ToScreen(x, y), buttonDown_});
}

void GlfwPlatform::OnLifecycle() {
  WakeLoop();
  if (!options_.windowPausesApplication) return;
  bool paused = iconified_ || !focused_;
  if (paused == paused_) return;
  paused_ = paused;
  Engine::Pause(paused);
}

void GlfwPlatform::UpdateScreen() {
  screenChanged_ = false;
  glfwGetFramebufferSize(window_, &framebufferWidth_, &framebufferHeight_);
  viewport_ = Letterbox::Fit(framebufferWidth_, framebufferHeight_);
  Screen::SetSize(viewport_.width, viewport_.height);
  Screen::SetDpi(kBaseDpi * ContentScale(window_));
  view_.aspect = static_cast<float>(viewport_.width) / viewport_.height;
  view_.pixelHeight = viewport_.height;
}

void GlfwPlatform::PollEvents() {
  glfwPollEvents();
#ifdef __EMSCRIPTEN__
  WebPage::FitCanvas(window_);
  UpdateScreen();
  WebPage::ApplyScreen(viewport_, framebufferWidth_, framebufferHeight_);
#else
  if (screenChanged_) UpdateScreen();
#endif
}

GlfwPlatform::FrameKey GlfwPlatform::KeyOf(const DrawList& list) const {
  FrameKey key;
  key.list = list.digest();
  key.x = viewport_.x;
  key.y = viewport_.y;
  key.width = viewport_.width;
  key.height = viewport_.height;
  key.framebufferWidth = framebufferWidth_;
  key.framebufferHeight = framebufferHeight_;
  const Rect safe = Screen::safeArea();
  key.safeArea[0] = safe.x;
  key.safeArea[1] = safe.y;
  key.safeArea[2] = safe.width;
  key.safeArea[3] = safe.height;
  return key;
}

bool GlfwPlatform::DrawFrame(bool always) {
#ifdef __EMSCRIPTEN__
  if (WebPage::contextLost()) return false;
#endif
  static const DrawList empty;
  const DrawList* given = options_.drawList ? options_.drawList() : nullptr;
  const DrawList& list = given ? *given : empty;
  const FrameKey key = KeyOf(list);
  if (!always && !mustDraw_ && key == lastDrawn_) return false;
  batcher_.Build(list, view_, frame_);
  // What the platform cannot tell from the list (an exposed window, a restored context, a capture)
  // draws the whole view; otherwise a context that keeps its pixels redraws what changed.
  renderer_.Draw(frame_, view_, viewport_, framebufferWidth_, framebufferHeight_, atlas_, *font_, always || mustDraw_);
  lastDrawn_ = key;
  mustDraw_ = false;
  Application::CountFrameDrawn();
  return true;
}

bool GlfwPlatform::Frame(float seconds) {
  if (!window_) return false;
  PollEvents();
  Engine::Frame(seconds);
  if (!DrawFrame(false)) return false;
  glfwSwapBuffers(window_);
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    if (options_.reportFirstFrame) {
      std::fprintf(stderr, "tindalo: first frame on screen\n");
      std::fflush(stderr);
    }
  }
  return true;
}

Bitmap GlfwPlatform::Capture(bool wholeWindow) {
  if (!window_) return {};
  UpdateScreen();
  DrawFrame(true);
  Bitmap pixels = renderer_.ReadPixels(wholeWindow ? Viewport{0, 0, framebufferWidth_, framebufferHeight_} : viewport_);
  glfwSwapBuffers(window_);
  return pixels;
}

bool GlfwPlatform::Screenshot(const std::string& file, std::string& error, bool wholeWindow) {
  if (!window_) {
    error = "no window";
    return false;
  }
  return Capture(wholeWindow).WritePng(file, error);
}

bool GlfwPlatform::Resize(int width, int height, std::string& error) {
#ifdef __EMSCRIPTEN__
  (void)width, (void)height;
  error = "the page sets the size of the game's canvas";
  return false;
#else
  if (!window_) {
    error = "no window";
    return false;
  }
  glfwRestoreWindow(window_);
  glfwSetWindowSize(window_, width, height);
  const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int w = 0, h = 0;
  for (;;) {
    glfwPollEvents();
    glfwGetWindowSize(window_, &w, &h);
    if ((w == width && h == height) || std::chrono::steady_clock::now() >= due) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  screenChanged_ = true;
  if (w == width && h == height) return true;
  error = "the display gave the window " + std::to_string(w) + "x" + std::to_string(h);
  return false;
#endif
}

bool GlfwPlatform::RunOneLoopStep() {
  auto now = std::chrono::steady_clock::now();
  float seconds = std::chrono::duration<float>(now - lastFrame_).count();
  lastFrame_ = now;
  // A sleep the loop chose is real time the game lives through, unlike a stall.
  const float longest = kLongestFrame + static_cast<float>(plannedSleep_);
  plannedSleep_ = 0;
  return Frame(std::clamp(seconds, 0.0f, longest));
}

#ifndef __EMSCRIPTEN__
// Sleeps until `due`, or until input, an exposed window or another thread asks for a frame sooner
// (events that ask for nothing, such as a moved window, are taken and the sleep goes on).
void GlfwPlatform::WaitForEventsUntil(std::chrono::steady_clock::time_point due) {
  for (;;) {
    double left = std::chrono::duration<double>(due - std::chrono::steady_clock::now()).count();
    if (left <= 0 || glfwWindowShouldClose(window_) || stopSignalled) return;
    if (wakeAsked.exchange(false, std::memory_order_acq_rel)) return;
    glfwWaitEventsTimeout(left);
  }
}

// When the frame after one that drew nothing is due: at the target rate while things draw, and
// after a stretch of undrawn frames not before the engine's next due work (a timed routine, a
// delayed call, a tween, a sound to watch), at most kLongestSleep away.
std::chrono::steady_clock::time_point GlfwPlatform::NextFrameDue(std::chrono::steady_clock::time_point start,
                                                                 int target) {
  const double interval = 1.0 / target;
  framesUndrawn_ = lastFrameDrawn_ ? 0 : framesUndrawn_ + 1;
  double wait = interval;
  if (framesUndrawn_ >= kUndrawnFramesBeforeSlow)
    wait = std::clamp(Engine::SecondsToNextDue(), interval, kLongestSleep);
  plannedSleep_ = wait > interval ? wait : 0;
  return start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(wait));
}
#endif

void GlfwPlatform::WakeLoop() {
#ifndef __EMSCRIPTEN__
  framesUndrawn_ = 0;
  wakeAsked.store(true, std::memory_order_release);
#endif
}

void GlfwPlatform::PaceBrowserLoop(bool drew) {
#ifdef __EMSCRIPTEN__
  framesUndrawn_ = drew ? 0 : framesUndrawn_ + 1;
  // A hidden page keeps the animation frame, which the browser stops, as before.
  const bool rest = framesUndrawn_ >= kUndrawnFramesBeforeSlow && !Application::isPaused();
  const double sleep = rest ? std::min(Engine::SecondsToNextDue(), kLongestSleep) : 0.0;
  const int milliseconds = sleep >= kShortestSleep ? static_cast<int>(sleep * 1000) : 0;
  plannedSleep_ = milliseconds / 1000.0;
  if (milliseconds == sleepMilliseconds_) return;
  sleepMilliseconds_ = milliseconds;
  if (milliseconds > 0)
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, milliseconds);
  else
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
#else
  (void)drew;
#endif
}

// The next frame comes with the next animation frame, not when the sleep ends.
void GlfwPlatform::WakeBrowserLoop() {
#ifdef __EMSCRIPTEN__
  framesUndrawn_ = 0;
  if (sleepMilliseconds_ == 0) return;
  sleepMilliseconds_ = 0;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  emscripten_pause_main_loop();
  emscripten_resume_main_loop();
#endif
}

void GlfwPlatform::RunLoopStep(void* self) {
  auto* platform = static_cast<GlfwPlatform*>(self);
  platform->lastFrameDrawn_ = platform->RunOneLoopStep();
#ifdef __EMSCRIPTEN__
  if (!platform->lastFrameDrawn_) platform->atlas_.DecodeAhead();
  platform->PaceBrowserLoop(platform->lastFrameDrawn_);
  if (Application::quitRequested() && !platform->quitDelivered_) {
    platform->quitDelivered_ = true;
    Engine::Quit();
    emscripten_cancel_main_loop();
  }
#endif
}

void GlfwPlatform::Run() {
  if (!window_) return;
  lastFrame_ = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
  emscripten_set_main_loop_arg(&GlfwPlatform::RunLoopStep, this, 0, 1);
#else
  int swapInterval = -2;
  stopSignalled = 0;
  Application::SetWakeHandler(&WakeFromAnyThread);
  auto previousInt = std::signal(SIGINT, OnStopSignal);
  auto previousTerm = std::signal(SIGTERM, OnStopSignal);
  auto previousHup = std::signal(SIGHUP, OnStopSignal);  // the terminal or the session went away
  while (!glfwWindowShouldClose(window_) && !Application::quitRequested() && !stopSignalled) {
    if (iconified_) {  // a minimised game sleeps, as on a phone in the background
      glfwWaitEventsTimeout(0.25);
      lastFrame_ = std::chrono::steady_clock::now();
      continue;
    }
    int target = Application::targetFrameRate();
    int wanted = target > 0 ? 0 : 1;  // a set rate is paced here; otherwise follow the display
    if (wanted != swapInterval) glfwSwapInterval(swapInterval = wanted);
    auto start = std::chrono::steady_clock::now();
    RunLoopStep(this);
    if (target <= 0) continue;
    // A frame that drew nothing leaves the loop waiting on the window's events until the next
    // frame is due, so a board at rest sleeps in the kernel instead of in the renderer.
    auto due = NextFrameDue(start, target);
    if (lastFrameDrawn_)
      std::this_thread::sleep_until(due);
    else
      WaitForEventsUntil(due);
  }
  Application::SetWakeHandler(nullptr);
  std::signal(SIGINT, previousInt);
  std::signal(SIGTERM, previousTerm);
  std::signal(SIGHUP, previousHup);
  if (!quitDelivered_) {
    quitDelivered_ = true;
    Engine::Quit();
  }
#endif
}

}  // namespace engine
