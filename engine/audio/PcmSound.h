// Decoded sound samples as the audio module keeps them: signed 16-bit PCM, interleaved when
// there are two channels. WAV decoding produces it; clips upload it to the sound device.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct PcmSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  float lengthSeconds() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(frames()) / sampleRate) : 0.0f;
  }
};

}  // namespace engine
