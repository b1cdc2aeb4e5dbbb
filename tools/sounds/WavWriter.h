// Writes 16-bit PCM mono samples as a RIFF/WAVE file, the format the game's clips are read in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

class WavWriter {
 public:
  static std::string Encode(const std::vector<std::int16_t>& samples, int sampleRate);
  // False when the file cannot be written completely; an older file is then left as it was.
  static bool Write(const std::string& file, const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace sounds
