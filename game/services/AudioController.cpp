/*
 * Plays effects and music through one audio player on this object, with clips loaded on first use
 * and kept by path. The sound, music and vibration switches are read at each call, so a changed
 * setting counts from the next call. Music and one-shots share the player's volume, which is why
 * the fade-out and the start of a loop both put it back to 1.
 */
#include "game/services/AudioController.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/services/Haptics.h"
#include "game/state/Preference.h"

namespace {
const DataGame& Switches() { return Preference::Instance()->DataGame; }
}  // namespace

engine::AudioPlayer* AudioController::AudioSource() {
  // A missing player is not remembered as missing: while the pointer is null, each call looks
  // again, and callers must handle null.
  if (!_audioSource) _audioSource = gameObject()->GetComponent<engine::AudioPlayer>();
  return _audioSource;
}

bool AudioController::CheckClipExist(const std::string& path) {
  if (AudioClips.count(path)) return true;
  engine::AudioClip clip = engine::AudioClip::Load(path);
  // A failed load leaves no entry, so the next request for the same path tries to load it again.
  if (!clip) return false;
  AudioClips.emplace(path, std::move(clip));
  return true;
}

void AudioController::Preload(const std::vector<std::string>& paths) {
  // The output opens now (in a browser it waits, suspended, for the first touch), so the clips get
  // their buffers here too.
  engine::AudioDevice::Acquire();
  for (const std::string& path : paths)
    if (CheckClipExist(path)) AudioClips.at(path).buffer();
}

void AudioController::PlayOneShot(const std::string& path) {
  // The switch is tested first, so a muted game does not load clips just to stay silent.
  if (!Switches().IsSound || !CheckClipExist(path)) return;
  if (engine::AudioPlayer* player = AudioSource()) player->PlayOneShot(AudioClips.at(path), 1.0f);
}

void AudioController::PlayOneShot(const engine::AudioClip& clip) {
  if (!Switches().IsSound) return;
  if (engine::AudioPlayer* player = AudioSource()) player->PlayOneShot(clip, 1.0f);
}

void AudioController::PlayRandom(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  // Three paths give Range(0, 3), so the index stays valid only because the upper bound is
  // excluded; the empty list has already been turned away above.
  PlayOneShot(paths[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(paths.size())))]);
}

void AudioController::PlayLoop(const std::string& path) {
  // A fade still running would keep lowering the volume and finally stop the player, cutting off
  // the new track.
  if (_tween) _tween.Kill(false);
  engine::AudioPlayer* player = AudioSource();
  if (!player) return;
  // An interrupted fade leaves the volume part-way down. It is restored before the music switch is
  // checked, so effects regain full volume even when no track starts.
  player->SetVolume(1);
  if (!Switches().IsMusic || !CheckClipExist(path)) return;
  player->SetClip(AudioClips.at(path));
  player->SetLoop(true);
  isPlaying = true;
  player->Play();
}

void AudioController::StopBackgroundMusic(const std::string& path) {
  if (_tween) _tween.Kill(false);
  // The tween callbacks can run after this object is gone, so they hold a checked reference rather
  // than a bare pointer.
  engine::Ref<AudioController> self(this);
  _fadeLevel = 100;
  _tween = engine::tween::To<float>(
               this, [self] { return self ? self->_fadeLevel : 0.0f; },
               [self](float level) {
                 if (!self) return;
                 self->_fadeLevel = level;
                 // The level runs linearly from 100 to 0 over half a second: at 0.25 seconds it is
                 // 50, which gives volume 0.5.
                 if (auto* player = self->AudioSource()) player->SetVolume(level / 100);
               },
               0.0f, 0.5f)
               .Ease(engine::Ease::Linear)
               .OnComplete([self, path] {
                 if (!self) return;
                 if (auto* player = self->AudioSource()) {
                   player->Stop();
                   // Reset only after the stop, so the track is not heard jumping back to full
                   // volume.
                   player->SetVolume(1);
                 }
                 self->StopLoopSoundEffect(path);
               });
}

void AudioController::StopSound() {
  if (engine::AudioPlayer* player = AudioSource()) player->Stop();
}

void AudioController::StopLoopSoundEffect(const std::string& path) {
  auto it = std::find(SoundEffectLoop.begin(), SoundEffectLoop.end(), path);
  // Removes the first match only; a path listed twice keeps one entry, and an unlisted path
  // changes nothing.
  if (it != SoundEffectLoop.end()) SoundEffectLoop.erase(it);
}

void AudioController::StopAllLoopSoundEffect() { SoundEffectLoop.clear(); }

engine::Routine AudioController::_PlayLoopSoundEffect(std::string path) {
  if (std::find(SoundEffectLoop.begin(), SoundEffectLoop.end(), path) == SoundEffectLoop.end()) co_return;
  auto it = AudioClips.find(path);
  if (it == AudioClips.end()) co_return;
  const engine::AudioClip clip = it->second;
  if (engine::AudioPlayer* player = AudioSource()) player->PlayOneShot(clip, 1.0f);
  co_await engine::WaitForSeconds{clip.length()};
  StartCoroutine(_PlayLoopSoundEffect(path));
}

void AudioController::PlayVibrate() {
  if (Switches().IsVibrate) engine::Haptics::Impact(engine::HapticImpact::Medium);
}

void AudioController::PlayDeadVibrate() {
  if (Switches().IsVibrate) engine::Haptics::Impact(engine::HapticImpact::Heavy);
}
