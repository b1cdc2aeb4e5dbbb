// The desktop (and, through Emscripten's GLFW, the browser) window: a resizable portrait window
// with an OpenGL ES 2 context, the game letterboxed and drawn at framebuffer resolution, the
// mouse as one finger, frame pacing to Application::targetFrameRate(), and the window's life
// (minimised, focus, close) as the application's pause and quit.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/PointerAction.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatcher.h"

struct GLFWwindow;

namespace engine {

class Font;

// The former name of the window's pointer vocabulary, kept for callers not yet moved over.
using PointerPhase = PointerAction;

// A finger (here the left mouse button) in screen pixels of the game's viewport, origin at its
// lower-left corner, y up.
struct PointerInput {
  PointerAction phase = PointerAction::Down;
  Vector2 position;
  bool pressed = false;  // for Move: whether the button is held
};

struct GlfwOptions {
  int width = 540, height = 960;  // window size in screen coordinates, before DPI scaling
  std::string title = "Tindalo";
  // The window's class and instance name (X11), which desktops match to the desktop entry.
  std::string className = "tindalo";
  // PNG bytes of the window's icon; empty leaves the desktop's default.
  std::string iconPng;
  // The frame's draw list, fetched after each engine frame; null draws just the clear colour.
  std::function<const DrawList*()> drawList;
  std::function<void(const PointerInput&)> pointer;
  // Minimising or leaving the window pauses the application; the driver turns this off.
  bool windowPausesApplication = true;
  // Prints one line to standard error when the first frame is on screen.
  bool reportFirstFrame = false;
  // The sprites decoded ahead, while the window opens; all of them when unset. Pictures decoded
  // ahead and not drawn yet stay in memory, so a game names those its first screens show.
  std::function<bool(const std::string& sprite)> prefetch;
  // Where nothing decodes in the background (the browser), the sprites decoded one at a time in
  // frames that draw nothing: those play may first draw (a pour's, a filled bottle's), so that
  // frame only packs them. None when unset.
  std::function<bool(const std::string& sprite)> decodeAhead;
  // Text of the first frame, whose glyphs are drawn ahead while the window opens.
  std::string prefetchText;
};

class GlfwPlatform {
 public:
  GlfwPlatform();
  ~GlfwPlatform();
  GlfwPlatform(const GlfwPlatform&) = delete;
  GlfwPlatform& operator=(const GlfwPlatform&) = delete;

  // Whether a window can be opened at all; otherwise `why` says what is missing.
  static bool DisplayAvailable(std::string& why);
  // Opens the window, the GL context and the renderer. Sprites join the atlas when first drawn.
  bool Open(GlfwOptions options, std::string& error);
  void Close();

  // One frame that lasted `seconds`: window events, Engine::Frame, then drawing and swap unless
  // the frame shows exactly what the last drawn one shows; answers whether it drew.
  bool Frame(float seconds);
  // Draws the current draw list again (nothing advances) and returns / writes the pixels of the
  // game's view, or of the whole window with what surrounds the view.
  Bitmap Capture(bool wholeWindow = false);
  bool Screenshot(const std::string& file, std::string& error, bool wholeWindow = false);
  // Asks the display server for a window of `width` x `height` screen coordinates (restoring a
  // maximised one first) and waits up to two seconds for it to answer; the next frame lays the
  // game out for the new shape. False, with why, when the window did not take that size.
  bool Resize(int width, int height, std::string& error);
  // Runs frames at the target rate until the window closes or the application quits; then
  // delivers quit. On the web the browser's animation frame drives it instead.
  void Run();

  bool shouldClose() const;
  // What the window's close button does; CancelClose takes it back (before Run ends).
  void RequestClose();
  void CancelClose();
  int lastDrawCalls() const { return renderer_.lastDrawCalls(); }
  Viewport viewport() const { return viewport_; }
  SpriteAtlas& atlas() { return atlas_; }

 private:
  // What a drawn frame showed: its draw list and where on the screen it went.
  struct FrameKey {
    std::uint64_t list = 0;
    int x = 0, y = 0, width = 0, height = 0, framebufferWidth = 0, framebufferHeight = 0;
    float safeArea[4] = {0, 0, 0, 0};
    bool operator==(const FrameKey&) const = default;
  };

  void PollEvents();
  void UpdateScreen();
  // Draws the current draw list; unless `always`, only when it differs from the last drawn frame.
  bool DrawFrame(bool always);
  FrameKey KeyOf(const DrawList& list) const;
  void WaitForEventsUntil(std::chrono::steady_clock::time_point due);
  std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point start, int target);
  // Input or an exposed window: the desktop loop's sleep ends and its frames come at the target rate.
  void WakeLoop();
  bool RunOneLoopStep();
  // The browser's loop: after a stretch of frames that drew nothing it leaves the animation frame
  // and sleeps until the engine's next due work (the page then costs what a still page costs); a
  // touch, a redraw, a drawn frame or a pause brings the animation frame back at once.
  void PaceBrowserLoop(bool drew);
  void WakeBrowserLoop();
  static void RunLoopStep(void* self);
  void OnMouseButton(int button, int action);
  void OnCursor(double x, double y);
  void OnLifecycle();
  Vector2 ToScreen(double x, double y) const;

  GlfwOptions options_;
  GLFWwindow* window_ = nullptr;
  Font* font_ = nullptr;
  SpriteAtlas atlas_;
  SpriteBatcher batcher_;
  GlRenderer renderer_;
  BatchFrame frame_;
  BatchView view_;
  Viewport viewport_;
  int framebufferWidth_ = 0, framebufferHeight_ = 0;
  bool buttonDown_ = false;
  bool iconified_ = false, focused_ = true, paused_ = false;
  bool firstFrameShown_ = false;
  // Set by what the draw list cannot tell: an exposed window, a restored context.
  bool mustDraw_ = true;
  bool screenChanged_ = true;  // the framebuffer's size or scale changed since last read
  bool lastFrameDrawn_ = true;
  int framesUndrawn_ = 0;
  int sleepMilliseconds_ = 0;  // the browser loop's sleep between frames; 0: the animation frame
  double plannedSleep_ = 0;    // seconds the loop meant to sleep before the coming frame
  FrameKey lastDrawn_;
  bool quitDelivered_ = false;
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace engine
