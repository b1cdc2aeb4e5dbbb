// The page around the game in the browser: the canvas sized to its box at the device pixel ratio,
// the finger (touch events, without page scrolling, zoom or selection), the safe-area insets of
// the page (env(safe-area-inset-*)), the tab's life (hidden → pause, shown → resume, pagehide →
// quit), audio unlocked by the first touch, the screen kept awake while shown when the game asks
// (Screen Wake Lock), and WebGL context loss and restore. Emscripten's GLFW opens the context and
// runs the frame; this module does what that GLFW does not.
#pragma once

#include <functional>
#include <string>

#include "engine/render/GlRenderer.h"

struct GLFWwindow;

namespace engine {

struct WebPageHooks {
  // A touch in canvas pixels (origin top-left): phase 0 down, 1 move, 2 up, 3 cancelled (the
  // system took the finger: it ends without a tap).
  std::function<void(int phase, double x, double y)> touch;
  // The WebGL context came back after a loss: everything on the GPU must be made again.
  std::function<void()> contextRestored;
  // The page wants the next frame drawn even if it shows what the last one showed (the tab was
  // shown again; a test reads the canvas back): `Module._tindalo_page_redraw()`.
  std::function<void()> redraw;
  // Pictures fetched after the start have been written under the resource root:
  // `Module._tindalo_page_assets_arrived()`.
  std::function<void()> assetsArrived;
  // Something outside the frame changed what the next frame works on: it comes at once.
  std::function<void()> wake;
};

class WebPage {
 public:
  // Hooks the page's events once (later calls only replace the hooks); a page whose main pointer
  // is a finger makes the application a mobile one.
  static void Attach(WebPageHooks hooks);
  // Gives the canvas as many pixels as its box shows at the device pixel ratio (a GLFW resize).
  static void FitCanvas(GLFWwindow* window);
  // The page's safe area as a rectangle of `viewport` (pixels from its lower-left corner), the
  // screen's orientation, and the wake lock while the game's sleep time-out is "never".
  static void ApplyScreen(const Viewport& viewport, int framebufferWidth, int framebufferHeight);
  // The device pixel ratio: display pixels per CSS pixel.
  static float PixelRatio();
  // Brings the next frame at once when the loop sleeps (a call from the page changed the game).
  static void WakeLoop();
  // While the context is lost nothing can be drawn; the game goes on.
  static bool contextLost();
  // Whether the current WebGL context keeps its pixels between frames (the page asks for that,
  // web/tools/keep_frame.js), so a frame can redraw only what changed.
  static bool KeepsDrawingBuffer();
  // Replaces the canvas by a plain message (no WebGL, a failed start).
  static void ShowProblem(const std::string& message);
};

}  // namespace engine
