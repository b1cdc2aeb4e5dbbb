// The process's one OpenAL output: the system's default (or a named) device, opened on first
// use, or a loopback device that renders into memory on demand (desktop tests). Without a
// device nothing fails: the audio module stays silent, with one warning in the log.
#pragma once

#include <string>
#include <vector>

#if !defined(__EMSCRIPTEN__)
#define TINDALO_AUDIO_LOOPBACK 1
#endif

namespace engine {

class AudioDevice {
 public:
  // Opens the output if none is open; false when there is none. A failed open is logged once
  // and not retried until Close.
  static bool Acquire();
  static bool active();

  // The device Acquire opens; empty (the default) for the system's default output.
  static void SetDeviceName(std::string name);
  // Switched off, Acquire never opens an output (headless runs); no warning is logged for that.
  static void SetOutputEnabled(bool enabled);
  static bool outputEnabled();

  // The output works only while something sounds: Wake before a source starts, Rest once none
  // sounds (in the browser a running audio context wakes the page forty times a second). Sources
  // and buffers stay as they are; a source started on a resting output starts once it wakes.
  static void Wake();
  static void Rest();
  static bool resting();

  // Closes the output. Clips and players re-create their device objects on the next open.
  static void Close();
  // Changes at every open, so objects made on an earlier device are known to be stale.
  static int generation();

#if defined(TINDALO_AUDIO_LOOPBACK)
  // Replaces the output with a mono loopback device at `sampleRate`; false when the OpenAL
  // library lacks the loopback extension.
  static bool OpenLoopback(int sampleRate);
  // Mixes the next `frames` frames of the loopback device; empty when none is open.
  static std::vector<float> Render(int frames);
#endif
};

}  // namespace engine
