// The audio player component: one music channel (clip, loop flag, volume, play, stop) and
// overlapping one-shots mixed over it. Without an audio device it keeps its settings and stays
// silent. One-shots asked for are also recorded by path, for the automation driver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioPlayer : public Component {
 public:
  // One-shots that can sound at once; a further one replaces the one that started first.
  static constexpr int kMaxOneShots = 32;

  AudioPlayer();
  ~AudioPlayer() override;

  const AudioClip& clip() const { return _clip; }
  // Changing the clip stops the music channel; Play starts the new one from its beginning.
  void SetClip(AudioClip clip);
  bool loop() const { return _loop; }
  void SetLoop(bool loop);
  float volume() const { return _volume; }
  // 0 to 1 (values outside are clamped); scales the music and every one-shot, also those sounding.
  void SetVolume(float volume);

  float pitch() const { return _pitch; }
  // The music channel's playback rate (1 = as recorded; above 1 higher and faster), clamped to
  // 0.5..2, applied at once also while it sounds.
  void SetPitch(float pitch);

  // Starts the clip on the music channel from its beginning, replacing what it was playing.
  void Play();
  // Silences the music channel and every one-shot at once.
  void Stop();
  // True while the music channel is sounding (never without a device).
  bool isPlaying() const;
  // True from Play (with a clip) until Stop or a change of clip, with or without a device: what
  // the channel is asked to do, for the automation driver on a machine without sound.
  bool started() const { return _started; }

  // Plays `clip` once over everything else at volume × volumeScale (0 to 1).
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
  int oneShotsSounding() const;

  // Whether any player's music or one-shot is sounding.
  static bool AnySounding();
  // Whether anything sounding will end by itself (a one-shot, music that does not loop): until
  // then the frames must come to see it end.
  static bool AnyEnding();

  // The paths of the one-shots asked for (on any player) since the previous call.
  static std::vector<std::string> TakePlayedOneShots();

 private:
  struct Voice {
    unsigned source = 0;
    AudioClip clip;
    float scale = 1.0f;
    std::uint64_t order = 0;
  };

  // True when the sources exist on the current device.
  bool Live() const;
  // Opens the device and makes the music source if needed; false without a device.
  bool Ready();
  void ReleaseSources();
  Voice* FreeVoice();

  AudioClip _clip;
  bool _loop = false;
  bool _started = false;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  unsigned _music = 0;
  int _generation = -1;
  std::vector<Voice> _voices;
  std::uint64_t _oneShotCount = 0;
};

namespace audio {
// Joins the engine's reset, which forgets the paths played so far, and the frame, which lets the
// output rest once nothing sounds (once per process).
void Install();
}  // namespace audio

}  // namespace engine
