#include "engine/audio/AudioPlayer.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Nobody may read the record in a normal run, so it keeps only the most recent paths.
constexpr std::size_t kMaxRecorded = 1024;

struct PlayedPaths {
  std::vector<std::string> paths;
};

std::vector<std::string>& recorded() { return Context::Get<PlayedPaths>().paths; }

void Record(const std::string& path) {
  auto& paths = recorded();
  if (paths.size() >= kMaxRecorded) paths.erase(paths.begin());
  paths.push_back(path);
}

std::vector<AudioPlayer*>& players() {
  static auto* all = new std::vector<AudioPlayer*>;
  return *all;
}

// How often a frame looks whether the last sound has ended, while one that ends by itself sounds
// (a loop sounds until it is stopped, by a frame that then finds the silence).
constexpr double kSilenceCheckSeconds = 0.25;

// The output rests (the browser's audio context suspended, its mixing stopped) once nothing has
// sounded for this long of real time: not at the end of every sound, so pours a few seconds apart
// with the music off do not suspend and resume it each time.
constexpr double kQuietSpellSeconds = 4.0;

// When the current silence began (real time), or below 0 while something sounds.
struct QuietSpell {
  double since = -1;
};

// Clamps to 0..1; NaN becomes 0.
float Unit(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

bool Sounding(unsigned source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// A source heard as is, wherever the listener stands: no position, no distance fall-off.
unsigned MakeSource() {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  return source;
}

void Silence(unsigned source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

}  // namespace

void audio::Install() {
  Engine::InstallModule("audio", [] {
    Engine::AddPhase(Phase::Tweens, [] {
      QuietSpell& quiet = Context::Get<QuietSpell>();
      if (!AudioDevice::active() || AudioDevice::resting()) {
        quiet.since = -1;
        return;
      }
      if (AudioPlayer::AnySounding()) {
        quiet.since = -1;
        if (AudioPlayer::AnyEnding()) Application::WakeWithin(kSilenceCheckSeconds);
        return;
      }
      const double now = Time::unscaledTimeAsDouble();
      if (quiet.since < 0) quiet.since = now;
      const double left = quiet.since + kQuietSpellSeconds - now;
      if (left <= 0)
        AudioDevice::Rest();
      else
        Application::WakeWithin(left);
    });
  });
}

AudioPlayer::AudioPlayer() { players().push_back(this); }

AudioPlayer::~AudioPlayer() {
  ReleaseSources();
  std::erase(players(), this);
}

bool AudioPlayer::AnySounding() {
  for (const AudioPlayer* player : players())
    if (player->isPlaying() || player->oneShotsSounding() > 0) return true;
  return false;
}

bool AudioPlayer::AnyEnding() {
  for (const AudioPlayer* player : players())
    if ((!player->_loop && player->isPlaying()) || player->oneShotsSounding() > 0) return true;
  return false;
}

bool AudioPlayer::Live() const {
  return _music != 0 && _generation == AudioDevice::generation() && AudioDevice::active();
}

bool AudioPlayer::Ready() {
  if (!AudioDevice::Acquire()) return false;
  if (Live()) return true;
  // Sources of an earlier device died with its context.
  _voices.clear();
  _music = MakeSource();
  _generation = AudioDevice::generation();
  return _music != 0;
}

void AudioPlayer::ReleaseSources() {
  if (Live()) {
    for (Voice& voice : _voices) {
      alSourceStop(voice.source);
      alDeleteSources(1, &voice.source);
    }
    alSourceStop(_music);
    alDeleteSources(1, &_music);
  }
  _voices.clear();
  _music = 0;
  _generation = -1;
}

void AudioPlayer::SetClip(AudioClip clip) {
  if (clip == _clip) return;
  _started = false;
  if (Live()) Silence(_music);
  _clip = std::move(clip);
}

void AudioPlayer::SetLoop(bool loop) {
  _loop = loop;
  if (Live()) alSourcei(_music, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioPlayer::SetVolume(float volume) {
  _volume = Unit(volume);
  if (!Live()) return;
  alSourcef(_music, AL_GAIN, _volume);
  for (Voice& voice : _voices) alSourcef(voice.source, AL_GAIN, _volume * voice.scale);
}

void AudioPlayer::SetPitch(float pitch) {
  _pitch = pitch >= 0.5f ? (pitch <= 2.0f ? pitch : 2.0f) : 0.5f;
  if (Live()) alSourcef(_music, AL_PITCH, _pitch);
}

void AudioPlayer::Play() {
  if (!_clip) return;
  _started = true;
  if (!Ready()) return;
  unsigned buffer = _clip.buffer();
  if (buffer == 0) return;
  alSourceStop(_music);
  alSourcei(_music, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(_music, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
  alSourcef(_music, AL_GAIN, _volume);
  alSourcef(_music, AL_PITCH, _pitch);
  AudioDevice::Wake();
  Context::Get<QuietSpell>().since = -1;  // a sound over before the next frame sounded all the same
  alSourcePlay(_music);
}

void AudioPlayer::Stop() {
  _started = false;
  if (!Live()) return;
  Silence(_music);
  for (Voice& voice : _voices) {
    Silence(voice.source);
    voice.clip = {};
  }
}

bool AudioPlayer::isPlaying() const { return Live() && Sounding(_music); }

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!clip) return;
  Record(clip.name());
  if (!Ready()) return;
  unsigned buffer = clip.buffer();
  if (buffer == 0) return;
  Voice* voice = FreeVoice();
  if (!voice) return;
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
  voice->clip = clip;
  voice->scale = Unit(volumeScale);
  voice->order = ++_oneShotCount;
  alSourcef(voice->source, AL_GAIN, _volume * voice->scale);
  AudioDevice::Wake();
  Context::Get<QuietSpell>().since = -1;  // a sound over before the next frame sounded all the same
  alSourcePlay(voice->source);
}

AudioPlayer::Voice* AudioPlayer::FreeVoice() {
  for (Voice& voice : _voices)
    if (!Sounding(voice.source)) return &voice;
  if (static_cast<int>(_voices.size()) < kMaxOneShots) {
    if (unsigned source = MakeSource()) {
      _voices.push_back({source, {}, 1.0f, 0});
      return &_voices.back();
    }
  }
  if (_voices.empty()) return nullptr;
  return &*std::min_element(_voices.begin(), _voices.end(),
                            [](const Voice& a, const Voice& b) { return a.order < b.order; });
}

int AudioPlayer::oneShotsSounding() const {
  if (!Live()) return 0;
  return static_cast<int>(
      std::count_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return Sounding(voice.source); }));
}

std::vector<std::string> AudioPlayer::TakePlayedOneShots() {
  std::vector<std::string> paths;
  paths.swap(recorded());
  return paths;
}

}  // namespace engine
