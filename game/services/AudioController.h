// The one way the game makes sound and vibration: one-shot effects from "Audios/Effect/", one
// looping track with a half-second fade-out, a repeat routine for named effects, and two haptic
// strengths. Every start reads the player's switches in the saved record at the moment of the call.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioPlayer;
}

class PourSound;

class AudioController : public engine::Behaviour {
 public:
  // The pour's loop, on a child object with a player of its own (wired in the scene; may be null).
  ::PourSound* PourSound = nullptr;
  std::unordered_map<std::string, engine::AudioClip> AudioClips;
  std::vector<std::string> SoundEffectLoop;
  bool isPlaying = false;

  // The audio player on this object, looked up once.
  engine::AudioPlayer* AudioSource();
  // True when the clip is cached or could be loaded (and is now cached).
  bool CheckClipExist(const std::string& path);

  // Caches every clip of `paths` (and gives it its device buffer where a device is open), so the
  // first play of each costs no decoding inside a frame of play.
  void Preload(const std::vector<std::string>& paths);

  void PlayOneShot(const std::string& path);
  void PlayOneShot(const engine::AudioClip& clip);
  void PlayRandom(const std::vector<std::string>& paths);
  void PlayLoop(const std::string& path);
  void StopBackgroundMusic(const std::string& path);
  void StopSound();
  void StopLoopSoundEffect(const std::string& path);
  void StopAllLoopSoundEffect();
  void PlayVibrate();
  void PlayDeadVibrate();

 private:
  engine::Routine _PlayLoopSoundEffect(std::string path);

  engine::AudioPlayer* _audioSource = nullptr;
  engine::Tween _tween;
  float _fadeLevel = 100;
};
