// Reads RIFF/WAVE files of uncompressed PCM (8- or 16-bit, mono or stereo) into PcmSound.
// Truncated or malformed files give an error text and no sound; nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmSound.h"

namespace engine {

class WavReader {
 public:
  struct Result {
    std::optional<PcmSound> sound;
    std::string error;  // why the bytes were refused; empty on success
  };

  static Result Read(std::string_view bytes);

  static constexpr int kMaxSampleRate = 384000;
};

}  // namespace engine
