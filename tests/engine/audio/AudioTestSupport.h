// Helpers of the audio tests: WAV bytes built field by field, sine clips, a log capture and
// measures of a rendered mix (RMS, the amplitude of one frequency).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace audiotest {

inline void PutU16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
inline void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v & 0xffff);
  PutU16(out, v >> 16);
}

// One RIFF chunk, padded to an even length.
inline std::string Chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  out += body;
  if (body.size() % 2) out.push_back('\0');
  return out;
}

struct WavFields {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 8000;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: derived from channels and bits
};

inline std::string FmtChunk(const WavFields& f) {
  std::uint16_t block = f.blockAlign >= 0 ? static_cast<std::uint16_t>(f.blockAlign)
                                          : static_cast<std::uint16_t>(f.channels * f.bits / 8);
  std::string body;
  PutU16(body, f.tag);
  PutU16(body, f.channels);
  PutU32(body, f.sampleRate);
  PutU32(body, f.sampleRate * block);
  PutU16(body, block);
  PutU16(body, f.bits);
  return Chunk("fmt ", body);
}

inline std::string Riff(const std::string& chunks) {
  std::string out = "RIFF";
  PutU32(out, static_cast<std::uint32_t>(4 + chunks.size()));
  return out + "WAVE" + chunks;
}

inline std::string Samples16(const std::vector<std::int16_t>& samples) {
  std::string out;
  for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

inline std::string MonoWav(const std::vector<std::int16_t>& samples, std::uint32_t rate = 8000) {
  WavFields f;
  f.sampleRate = rate;
  return Riff(FmtChunk(f) + Chunk("data", Samples16(samples)));
}

constexpr double kPi = 3.14159265358979323846;

inline engine::AudioClip Sine(double hz, float seconds, float amplitude, int rate, std::string name = "sine") {
  engine::PcmSound sound;
  sound.sampleRate = rate;
  sound.channels = 1;
  auto frames = static_cast<std::size_t>(seconds * rate);
  for (std::size_t i = 0; i < frames; ++i)
    sound.samples.push_back(
        static_cast<std::int16_t>(std::lround(32767.0 * amplitude * std::sin(2 * kPi * hz * i / rate))));
  return engine::AudioClip::FromSound(std::move(name), std::move(sound));
}

inline double Rms(const std::vector<float>& mix) {
  double sum = 0;
  for (float s : mix) sum += double(s) * s;
  return mix.empty() ? 0.0 : std::sqrt(sum / mix.size());
}

// Amplitude of the sinusoid at `hz` in the mix (Goertzel over the whole block).
inline double Amplitude(const std::vector<float>& mix, double hz, int rate) {
  double coeff = 2 * std::cos(2 * kPi * hz / rate), s1 = 0, s2 = 0;
  for (float x : mix) {
    double s0 = x + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  return mix.empty() ? 0.0 : 2 * std::sqrt(std::max(power, 0.0)) / mix.size();
}

// Collects warnings and errors for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() {
    engine::Debug::SetSink([this](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::Info) lines.emplace_back(message);
    });
  }
  ~LogCapture() { engine::Debug::SetSink({}); }
  std::vector<std::string> lines;
};

}  // namespace audiotest
