/*
 * Keeps one OpenAL device and its context in a single static record that the methods share.
 * Acquire and OpenLoopback both go through Install, which makes the context current and raises the
 * generation; Close takes the output down and clears the mark of a failed open. Rest and Wake flip
 * a flag, and in the browser also pause and resume the device. The browser build adds scripts that
 * offer OpenAL the page's own audio context and stop its feeding timer while no source needs it.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#if defined(TINDALO_AUDIO_LOOPBACK)
#include <AL/alext.h>
#endif

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
// The browser's OpenAL pauses a device as ALC_SOFT_pause_device does: its audio context suspended,
// its mixing timer stopped.
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);

#include <emscripten/emscripten.h>

// The browser's OpenAL feeds its sources from a timer that fires every 25 ms while the output is
// awake. A static buffer looped by the page's audio needs no feeding: the timer runs only while a
// source plays something else (a one-shot, whose end it notices; a queue of buffers), and starts
// again when one does.
// clang-format off
EM_JS(void, tindalo_audio_quiet_timer, (), {
  if (typeof AL === 'undefined' || AL.tindaloQuietTimer) return;
  AL.tindaloQuietTimer = true;
  var PLAYING = 0x1012, STATIC = 0x1028;
  var schedule = AL.scheduleContextAudio, setState = AL.setSourceState, setParam = AL.setSourceParam;
  function needsTimer(ctx) {
    for (var id in ctx.sources) {
      var src = ctx.sources[id];
      if (src && src.state === PLAYING && !(src.type === STATIC && src.looping)) return true;
    }
    return false;
  }
  function arm(ctx) {
    // The interval check keeps a second timer from starting beside a running one, and the paused
    // check keeps a resting output quiet.
    if (ctx && !ctx.interval && !AL.paused && needsTimer(ctx))
      ctx.interval = setInterval(function() { AL.scheduleContextAudio(ctx); }, AL.QUEUE_INTERVAL);
  }
  AL.scheduleContextAudio = function(ctx) {
    // The library's own pass goes first, because it may find that a source has ended; the test
    // below then sees the new state.
    schedule(ctx);
    if (ctx.interval && !needsTimer(ctx)) {
      clearInterval(ctx.interval);
      // arm() reads null as "no timer" and can start one again.
      ctx.interval = null;
    }
  };
  AL.setSourceState = function(src, state) {
    setState(src, state);
    arm(src.context);
  };
  AL.setSourceParam = function(funcname, sourceId, param, value) {
    setParam(funcname, sourceId, param, value);
    // A changed parameter can create the need for a timer, as when looping is switched off on a
    // playing source. Only the source's id is at hand here, so the current context is used.
    arm(AL.currentCtx);
  };
});

// The page made its audio context while the files downloaded (web/tools/decode_sounds.js): the
// next context OpenAL makes is that one, handed over once; one it did not take is closed.
EM_JS(void, tindalo_audio_offer_page_context, (), {
  var made = Module['tindaloAudioContext'];
  if (!made || made.state === 'closed') return;
  Module['tindaloAudioContext'] = null;
  var Live = window.AudioContext, Prefixed = window.webkitAudioContext;
  var offer = Module['tindaloAudioOffer'] = {made: made, restore: function() {
    window.AudioContext = Live;
    if (Prefixed) window.webkitAudioContext = Prefixed;
  }};
  var adopt = function() {
    // The constructors go back at the first use, so any later context is a new one.
    offer.restore();
    // Null tells tindalo_audio_offer_end that the context was taken and must stay open.
    offer.made = null;
    // An object returned from a function called with `new` becomes the result of that `new`, so
    // the caller receives the page's context.
    return made;
  };
  window.AudioContext = adopt;
  if (Prefixed) window.webkitAudioContext = adopt;
});

// Has to follow alcCreateContext whether it worked or not, or the page would keep the replaced
// constructors. Without an offer it does nothing.
EM_JS(void, tindalo_audio_offer_end, (), {
  var offer = Module['tindaloAudioOffer'];
  Module['tindaloAudioOffer'] = null;
  if (!offer) return;
  offer.restore();
  if (offer.made) offer.made.close().catch(function() {});
});
// clang-format on
#endif

namespace engine {
namespace {

struct State {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Set when an open fails, so that Acquire does not try and warn again at each sound.
  bool failed = false;
  bool enabled = true;
  bool resting = false;
  std::string deviceName;
  // Not reset by Close: starting over would make objects of an old device look current.
  int generation = 0;
#if defined(TINDALO_AUDIO_LOOPBACK) && defined(ALC_SOFT_loopback)
  // Non-null only while a loopback device is open, which is how Render tells it from an ordinary
  // output.
  LPALCRENDERSAMPLESSOFT render = nullptr;
#endif
};

State& state() {
  static State s;
  return s;
}

// Makes a context on `device` current; on failure closes the device.
bool Install(ALCdevice* device, const ALCint* attributes) {
#if defined(__EMSCRIPTEN__)
  // No attributes means a real output, opened by Acquire. The offer must stand before
  // alcCreateContext, where the browser's context is constructed.
  if (!attributes) tindalo_audio_offer_page_context();
  ALCcontext* context = alcCreateContext(device, attributes);
  tindalo_audio_offer_end();
#else
  ALCcontext* context = alcCreateContext(device, attributes);
#endif
  // The context is destroyed before the device, as OpenAL does not close a device that still has
  // one.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  State& s = state();
#if defined(__EMSCRIPTEN__)
  // Called at each open; the script's own flag makes every call after the first return at once.
  tindalo_audio_quiet_timer();
#endif
  s.device = device;
  s.context = context;
  s.resting = false;
  // The first open gives 1 and a reopen 2, so a buffer stamped 1 is then known to be stale.
  ++s.generation;
  return true;
}

}  // namespace

bool AudioDevice::Acquire() {
  State& s = state();
  if (s.context) return true;
  // Tested after the open context, so switching the output off does not silence one that is
  // already open.
  if (s.failed || !s.enabled) return false;
  ALCdevice* device = alcOpenDevice(s.deviceName.empty() ? nullptr : s.deviceName.c_str());
  // Install has closed the device itself if it failed, so nothing is left to release here.
  if (device && Install(device, nullptr)) return true;
  s.failed = true;
  std::string which = s.deviceName.empty() ? "the default audio device" : "audio device '" + s.deviceName + "'";
  Debug::LogWarning("could not open " + which + ": sound is off");
  return false;
}

bool AudioDevice::active() { return state().context != nullptr; }

// Read at the next open; an output already open stays on its device.
void AudioDevice::SetDeviceName(std::string name) { state().deviceName = std::move(name); }

void AudioDevice::SetOutputEnabled(bool enabled) { state().enabled = enabled; }

bool AudioDevice::outputEnabled() { return state().enabled; }

void AudioDevice::Wake() {
  State& s = state();
  if (!s.context || !s.resting) return;
  s.resting = false;
#if defined(__EMSCRIPTEN__)
  emscripten_alcDeviceResumeSOFT(s.device);
#endif
}

void AudioDevice::Rest() {
  State& s = state();
  if (!s.context || s.resting) return;
  s.resting = true;
#if defined(__EMSCRIPTEN__)
  emscripten_alcDevicePauseSOFT(s.device);
#endif
}

bool AudioDevice::resting() { return state().resting; }

void AudioDevice::Close() {
  State& s = state();
  // Resumes a resting device before it is torn down, and clears the flag so that resting() is
  // false afterwards.
  if (s.context) Wake();
  if (s.context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
  }
  s.context = nullptr;
  s.device = nullptr;
  // Gives the next Acquire a new try, perhaps with another device name.
  s.failed = false;
#if defined(TINDALO_AUDIO_LOOPBACK) && defined(ALC_SOFT_loopback)
  s.render = nullptr;
#endif
}

int AudioDevice::generation() { return state().generation; }

#if defined(TINDALO_AUDIO_LOOPBACK)

// The old output is closed first, so after a false result no output is open at all.
bool AudioDevice::OpenLoopback(int sampleRate) {
  Close();
#if defined(ALC_SOFT_loopback)
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !render) return false;
  ALCdevice* device = open(nullptr);
  if (!device) return false;
  // Mono floats are what Render hands out, so a library that cannot mix them is of no use here.
  if (!supported(device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device);
    return false;
  }
  // Pairs of key and value, ended by a 0.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  if (!Install(device, attributes)) return false;
  state().render = render;
  return true;
#else
  return false;
#endif
}

std::vector<float> AudioDevice::Render(int frames) {
#if defined(ALC_SOFT_loopback)
  State& s = state();
  // A negative count would turn into a huge size in the conversion below.
  if (!s.render || frames <= 0) return {};
  // One float per frame, as the device is mono: at 48000 Hz, 480 frames are 480 floats, or 10 ms.
  std::vector<float> out(static_cast<std::size_t>(frames));
  s.render(s.device, out.data(), frames);
  return out;
#else
  return {};
#endif
}

#endif

}  // namespace engine
