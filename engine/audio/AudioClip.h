// A sound clip: decoded samples plus the device buffer made from them on first play. Copies
// share one clip. Clips load from WAV resources by path ("Audios/Effect/ting" reads
// <assets>/Audios/Effect/ting.wav); a missing or unreadable file is an empty clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/PcmSound.h"

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;

  // The clip at a resource path, or an empty clip; the first failure for a path is logged.
  static AudioClip Load(std::string_view path);
  static AudioClip FromSound(std::string name, PcmSound sound);

  explicit operator bool() const { return _data != nullptr; }
  // The resource path it was loaded from (or the name it was made with).
  const std::string& name() const;
  // Length in seconds; 0 for an empty clip.
  float length() const;
  int frequency() const;
  int channels() const;
  std::size_t samples() const;
  // The decoded samples, or nullptr for an empty clip.
  const PcmSound* sound() const;

  // The OpenAL buffer holding the samples, uploaded to the current device on first use;
  // 0 for an empty clip or without a device.
  unsigned buffer() const;

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a._data == b._data; }

 private:
  struct Data;
  std::shared_ptr<Data> _data;
};

}  // namespace engine
