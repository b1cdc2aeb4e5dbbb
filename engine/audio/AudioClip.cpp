/*
 * Turns a WAV resource into decoded samples held in a shared record, and uploads them to OpenAL
 * only when a buffer is asked for. Load checks the path, reads and decodes the bytes and hands the
 * sound to FromSound, which makes the record; a step that fails gives an empty clip instead. The
 * record notes the device generation its buffer was made on, so after the output is closed and
 * reopened the next buffer() call uploads again from the kept samples.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include <unordered_set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

struct AudioClip::Data {
  std::string name;
  PcmSound sound;
  ALuint buffer = 0;
  // -1 matches no device, since generations count up from 0.
  int generation = -1;

  ~Data() {
    // A buffer from an earlier device is left alone: its number may by now name another clip's
    // buffer on the current device.
    if (buffer != 0 && generation == AudioDevice::generation() && AudioDevice::active()) alDeleteBuffers(1, &buffer);
  }
};

namespace {

// name() returns a reference, so an empty clip needs a string that outlives the call.
const std::string kNoName;

// The paths whose failure this run has logged.
struct ReportedClips {
  std::unordered_set<std::string> paths;
};

// Logs a clip's failure the first time it happens for that path in the run.
void ReportOnce(std::string_view path, const std::string& message) {
  if (Context::Get<ReportedClips>().paths.insert(std::string(path)).second) Debug::LogWarning(message);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  std::string quoted = "audio clip '" + std::string(path) + "'";
  if (!Resources::IsSafePath(path)) {
    ReportOnce(path, quoted + " refused: not a plain resource path");
    return {};
  }
  std::optional<std::string> bytes = Resources::LoadBytes(path, {".wav"});
  if (!bytes) {
    // Not yet an error while the platform still fetches the sounds (the browser's first visit).
    if (!Resources::Awaiting()) ReportOnce(path, quoted + " not found");
    return {};
  }
  WavReader::Result wav = WavReader::Read(*bytes);
  if (!wav.sound) {
    ReportOnce(path, quoted + " is unreadable: " + wav.error);
    return {};
  }
  return FromSound(std::string(path), std::move(*wav.sound));
}

AudioClip AudioClip::FromSound(std::string name, PcmSound sound) {
  // buffer() has a format for mono and for stereo only, so other channel counts are turned away
  // here.
  if (sound.channels < 1 || sound.channels > 2 || sound.sampleRate <= 0) return {};
  AudioClip clip;
  clip._data = std::make_shared<Data>();
  clip._data->name = std::move(name);
  clip._data->sound = std::move(sound);
  return clip;
}

const std::string& AudioClip::name() const { return _data ? _data->name : kNoName; }
float AudioClip::length() const { return _data ? _data->sound.lengthSeconds() : 0.0f; }
int AudioClip::frequency() const { return _data ? _data->sound.sampleRate : 0; }
int AudioClip::channels() const { return _data ? _data->sound.channels : 0; }
std::size_t AudioClip::samples() const { return _data ? _data->sound.frames() : 0; }
const PcmSound* AudioClip::sound() const { return _data ? &_data->sound : nullptr; }

unsigned AudioClip::buffer() const {
  if (!_data || !AudioDevice::active()) return 0;
  // The method is const but the shared record is not: one upload serves all copies of the clip.
  Data& d = *_data;
  if (d.buffer != 0 && d.generation == AudioDevice::generation()) return d.buffer;
  d.buffer = 0;
  // Clears an error left by an earlier call, so that the check below speaks for alGenBuffers
  // alone.
  alGetError();
  alGenBuffers(1, &d.buffer);
  if (alGetError() != AL_NO_ERROR) return d.buffer = 0;
  ALenum format = d.sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // The size is in bytes: 1000 samples of 16 bits make 2000.
  alBufferData(d.buffer, format, d.sound.samples.data(),
               static_cast<ALsizei>(d.sound.samples.size() * sizeof(std::int16_t)), d.sound.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &d.buffer);
    return d.buffer = 0;
  }
  // Stamped only once the upload has worked; after a failure the buffer is 0 and the next call
  // tries again.
  d.generation = AudioDevice::generation();
  return d.buffer;
}

}  // namespace engine
