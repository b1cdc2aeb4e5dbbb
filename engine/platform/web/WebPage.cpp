#include "engine/platform/web/WebPage.h"

#include <GLFW/glfw3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

WebPageHooks& Hooks() {
  static WebPageHooks hooks;
  return hooks;
}

bool attached = false;
bool awakeAsked = false;
bool lost = false;
bool quitSent = false;

// Listeners sit on the window in the capturing phase, ahead of those Emscripten's GLFW puts on
// the canvas (which would read a touch as a click at the last mouse position): a touch on the
// canvas stops there, its default (scrolling, zoom, the mouse events a browser makes up) is
// prevented, and only the first finger down counts until it lifts.
// clang-format off
EM_JS(void, tindalo_page_install, (), {
  var canvas = Module['canvas'];
  // The game reads no gamepad; a page listening for one keeps the browser polling for gamepads
  // many times a second for as long as it is open, so GLFW's listeners come off.
  if (typeof GLFW !== 'undefined') {
    window.removeEventListener('gamepadconnected', GLFW.onGamepadConnected, true);
    window.removeEventListener('gamepaddisconnected', GLFW.onGamepadDisconnected, true);
  }
  var finger = null;
  function at(touch) {
    var rect = canvas.getBoundingClientRect();
    return [(touch.clientX - rect.left) * canvas.width / Math.max(rect.width, 1),
            (touch.clientY - rect.top) * canvas.height / Math.max(rect.height, 1)];
  }
  function onTouch(event) {
    if (event.target !== canvas) return;
    event.preventDefault();
    event.stopPropagation();
    var phase = {touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3}[event.type];
    for (var i = 0; i < event.changedTouches.length; i++) {
      var touch = event.changedTouches[i];
      if (phase === 0 && finger === null) finger = touch.identifier;
      if (touch.identifier !== finger) continue;
      var p = at(touch);
      _tindalo_page_touch(phase, p[0], p[1]);
      if (phase >= 2) finger = null;
    }
  }
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    window.addEventListener(type, onTouch, {capture: true, passive: false});
  });
  // Sound may start only after a gesture: the first one resumes OpenAL's audio contexts. A hidden
  // tab is silent; shown again, it sounds again.
  function eachAudioContext(f) {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx) f(c.audioCtx);
    }
  }
  // While the game has its output paused (nothing sounds), a gesture leaves the context suspended:
  // the gesture has unlocked it all the same, and the game resumes it before its next sound.
  function unlockAudio() {
    if (document.visibilityState !== 'visible') return;
    var paused = typeof AL !== 'undefined' && AL.paused;
    eachAudioContext(function(ctx) {
      if (!paused && ctx.state === 'suspended') ctx.resume();
      else if (paused && ctx.state === 'running') ctx.suspend();
    });
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function(type) {
    window.addEventListener(type, unlockAudio, {capture: true, passive: true});
  });
  // While the game asks for it, the screen stays on as long as the page is shown; the browser drops
  // the lock when the tab hides, and it is taken again when the tab comes back.
  var wakeLock = null, wanted = false, asking = false;
  function keepAwake() {
    if (!wanted || asking || wakeLock || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    asking = true;
    navigator.wakeLock.request('screen').then(function(lock) {
      asking = false;
      wakeLock = lock;
      lock.addEventListener('release', function() { if (wakeLock === lock) wakeLock = null; });
      if (!wanted) letSleep();
    }, function() { asking = false; });
  }
  function letSleep() {
    var lock = wakeLock;
    wakeLock = null;
    if (lock) lock.release().catch(function() {});
  }
  Module['tindaloKeepAwake'] = function(on) {
    wanted = on;
    if (on) keepAwake(); else letSleep();
  };
  document.addEventListener('visibilitychange', function() {
    var visible = document.visibilityState === 'visible';
    _tindalo_page_visible(visible ? 1 : 0);
    if (visible) unlockAudio();
    else eachAudioContext(function(ctx) { if (ctx.state === 'running') ctx.suspend(); });
    keepAwake();
  });
  window.addEventListener('pagehide', function() { _tindalo_page_quit(); });
  // A page brought back from the back-forward cache after its quit starts afresh.
  window.addEventListener('pageshow', function(event) { if (event.persisted) location.reload(); });
  window.addEventListener('touchend', keepAwake, {passive: true});
  canvas.addEventListener('webglcontextlost', function(event) {
    event.preventDefault();
    _tindalo_page_context(0);
  }, false);
  canvas.addEventListener('webglcontextrestored', function() { _tindalo_page_context(1); }, false);
  // The insets are read off a probe whose padding is env(safe-area-inset-*).
  var probe = document.createElement('div');
  probe.id = 'tindalo-safe-area';
  probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
    'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
  document.body.appendChild(probe);
  Module['tindaloSafeAreaProbe'] = probe;
  function screenChanged() {
    Module['tindaloScreen'] = null;
    Module['tindaloCanvasCss'] = null;
    _tindalo_page_redraw();
  }
  // The canvas's size can change without the window's (the page's style): watched as well.
  if (typeof ResizeObserver !== 'undefined') new ResizeObserver(screenChanged).observe(canvas);
  window.addEventListener('resize', screenChanged);
  window.addEventListener('orientationchange', screenChanged);
  if (screen.orientation) screen.orientation.addEventListener('change', screenChanged);
  if (document.visibilityState !== 'visible') _tindalo_page_visible(0);
});
// clang-format on

// clang-format off
EM_JS(void, tindalo_page_keep_awake, (int on), { Module['tindaloKeepAwake'](on !== 0); });
// clang-format on

// Insets in CSS pixels (top, right, bottom, left), then the orientation: 0 portrait, 1 portrait
// upside down, 2 landscape left, 3 landscape right. Read again only when the page's size or
// orientation changes (that is when the insets change), so a frame costs no style query.
// clang-format off
EM_JS(void, tindalo_page_screen, (double* out), {
  if (!Module['tindaloScreen']) {
    var probe = Module['tindaloSafeAreaProbe'];
    var s = probe ? getComputedStyle(probe) : null;
    var v = s ? [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft] : [0, 0, 0, 0];
    var type = (screen.orientation && screen.orientation.type) ||
               (innerWidth > innerHeight ? 'landscape-primary' : 'portrait-primary');
    Module['tindaloScreen'] = v.map(function(x) { return parseFloat(x) || 0; })
      .concat([['portrait-primary', 'portrait-secondary', 'landscape-primary', 'landscape-secondary'].indexOf(type)]);
  }
  for (var i = 0; i < 5; i++) HEAPF64[(out >> 3) + i] = Module['tindaloScreen'][i];
});
// clang-format on

// The canvas's size in CSS pixels, read off the page only after a resize (a frame asks twice and
// would otherwise make the browser look the element up and lay the page out each time).
// clang-format off
EM_JS(void, tindalo_page_css_size, (double* out), {
  var size = Module['tindaloCanvasCss'];
  if (!size) {
    var rect = Module['canvas'].getBoundingClientRect();
    size = Module['tindaloCanvasCss'] = [rect.width, rect.height];
  }
  HEAPF64[out >> 3] = size[0];
  HEAPF64[(out >> 3) + 1] = size[1];
});
// clang-format on

// Whether the game's WebGL context keeps its pixels between frames (web/tools/keep_frame.js).
// clang-format off
EM_JS(int, tindalo_page_keeps_drawing_buffer, (), {
  var gl = Module['ctx'];
  return gl && gl.getContextAttributes && gl.getContextAttributes().preserveDrawingBuffer ? 1 : 0;
});
// clang-format on

// The program wants the lazy files whose paths start with `prefix` (web/tools/lazy_assets.js).
// clang-format off
EM_JS(void, tindalo_page_want, (const char* prefix), {
  if (Module['tindaloWant']) Module['tindaloWant'](UTF8ToString(prefix));
});
// clang-format on

void WantLazy(const std::string& prefix) { tindalo_page_want(prefix.c_str()); }

// Whether the page is still fetching what the first screens need (web/tools/lazy_assets.js).
// clang-format off
EM_JS(int, tindalo_page_awaiting, (), {
  return Module['tindaloAwaiting'] ? 1 : 0;
});
// clang-format on

bool AwaitingFirstScreens() { return tindalo_page_awaiting() != 0; }

// A phone or a tablet: the main pointer is a finger.
// clang-format off
EM_JS(int, tindalo_page_touch_first, (), {
  return (window.matchMedia && matchMedia('(pointer: coarse)').matches) || navigator.maxTouchPoints > 0 ? 1 : 0;
});
// clang-format on

// The canvas's pixels, and GLFW's window with them (its resize listener follows the canvas).
// glfwSetWindowSize is not used: a size equal to the screen's would ask for full screen.
// clang-format off
EM_JS(void, tindalo_page_canvas_size, (int width, int height), {
  var canvas = Module['canvas'];
  if (canvas.width !== width || canvas.height !== height) Browser.setCanvasSize(width, height);
});
// clang-format on

// clang-format off
EM_JS(void, tindalo_page_problem, (const char* message), {
  var text = UTF8ToString(message);
  var box = document.getElementById('problem');
  if (!box) {
    box = document.createElement('p');
    box.id = 'problem';
    document.body.appendChild(box);
  }
  box.textContent = text;
  box.hidden = false;
  var canvas = Module['canvas'];
  if (canvas) canvas.style.display = 'none';
  var cover = document.getElementById('cover');
  if (cover) cover.hidden = true;
});
// clang-format on

}  // namespace
}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void tindalo_page_touch(int phase, double x, double y) {
  auto& hooks = engine::Hooks();
  if (hooks.touch) hooks.touch(phase, x, y);
}

// A page shown again may have lost its canvas's pixels: the next frame is drawn whatever it shows.
EMSCRIPTEN_KEEPALIVE void tindalo_page_redraw() {
  if (engine::Hooks().redraw) engine::Hooks().redraw();
}

EMSCRIPTEN_KEEPALIVE void tindalo_page_assets_arrived() {
  if (engine::Hooks().assetsArrived) engine::Hooks().assetsArrived();
}

EMSCRIPTEN_KEEPALIVE void tindalo_page_visible(int visible) {
  engine::Engine::Pause(visible == 0);
  if (visible) tindalo_page_redraw();
}

EMSCRIPTEN_KEEPALIVE void tindalo_page_quit() {
  if (engine::quitSent) return;
  engine::quitSent = true;
  engine::Engine::Quit();
}

EMSCRIPTEN_KEEPALIVE void tindalo_page_context(int restored) {
  engine::lost = restored == 0;
  if (restored && engine::Hooks().contextRestored) engine::Hooks().contextRestored();
}

}  // extern "C"

namespace engine {

void WebPage::Attach(WebPageHooks hooks) {
  Hooks() = std::move(hooks);
  if (attached) return;
  attached = true;
  tindalo_page_install();
  Resources::SetWantHandler(&WantLazy);
  Resources::SetAwaitHandler(&AwaitingFirstScreens);
  Application::SetMobilePlatform(tindalo_page_touch_first() != 0);
}

float WebPage::PixelRatio() {
  double ratio = emscripten_get_device_pixel_ratio();
  return ratio > 0 ? static_cast<float>(ratio) : 1.0f;
}

void WebPage::FitCanvas(GLFWwindow*) {
  double css[2] = {0, 0};
  tindalo_page_css_size(css);
  const double cssWidth = css[0], cssHeight = css[1];
  float ratio = PixelRatio();
  int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  tindalo_page_canvas_size(width, height);
}

void WebPage::ApplyScreen(const Viewport& viewport, int framebufferWidth, int framebufferHeight) {
  double insets[5] = {0, 0, 0, 0, 0};
  tindalo_page_screen(insets);
  static const ScreenOrientation kOrientations[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                                    ScreenOrientation::LandscapeLeft,
                                                    ScreenOrientation::LandscapeRight};
  // The game's "never sleep" is the page's wake lock.
  bool awake = Screen::sleepTimeout() == Screen::NeverSleep;
  if (awake != awakeAsked) {
    awakeAsked = awake;
    tindalo_page_keep_awake(awake ? 1 : 0);
  }
  int orientation = static_cast<int>(insets[4]);
  if (orientation >= 0 && orientation < 4) Screen::SetOrientation(kOrientations[orientation]);
  double css[2] = {0, 0};
  tindalo_page_css_size(css);
  const double cssWidth = css[0], cssHeight = css[1];
  double sx = cssWidth > 0 ? framebufferWidth / cssWidth : 1.0,
         sy = cssHeight > 0 ? framebufferHeight / cssHeight : 1.0;
  // The unobstructed part of the canvas, in pixels from its lower-left corner…
  double left = insets[3] * sx, right = framebufferWidth - insets[1] * sx;
  double bottom = insets[2] * sy, top = framebufferHeight - insets[0] * sy;
  // …clipped to the game's viewport and measured from its corner.
  double x0 = std::clamp(left - viewport.x, 0.0, double(viewport.width));
  double x1 = std::clamp(right - viewport.x, 0.0, double(viewport.width));
  double y0 = std::clamp(bottom - viewport.y, 0.0, double(viewport.height));
  double y1 = std::clamp(top - viewport.y, 0.0, double(viewport.height));
  Rect area(float(std::round(x0)), float(std::round(y0)), float(std::round(x1 - x0)), float(std::round(y1 - y0)));
  Rect old = Screen::safeArea();
  if (old.x != area.x || old.y != area.y || old.width != area.width || old.height != area.height)
    Screen::SetSafeArea(area);
}

void WebPage::WakeLoop() {
  if (Hooks().wake) Hooks().wake();
}

bool WebPage::contextLost() { return lost; }

bool WebPage::KeepsDrawingBuffer() { return tindalo_page_keeps_drawing_buffer() != 0; }

void WebPage::ShowProblem(const std::string& message) { tindalo_page_problem(message.c_str()); }

}  // namespace engine
