/*
 * Turns the bytes of a RIFF/WAVE file into 16-bit samples. Read walks the chunks once, keeping the
 * first fmt and the first data chunk in whichever order they come, and only then checks the format
 * and decodes. The byte helpers do no bounds checks of their own: Read proves the sizes before it
 * calls them, and CheckFormat has to pass before blockAlign is divided by or Decode runs.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>

namespace engine {
namespace {

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

// Little-endian, low byte first. The cast to uint8_t keeps a byte of 0x80 or more from being
// sign-extended: 0x44 0xAC gives 0xAC44 = 44100.
std::uint32_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}

std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

WavReader::Result Fail(std::string why) { return {std::nullopt, std::move(why)}; }

// Needs at least 16 bytes, which Read checks. Bytes 8 to 11, the average byte rate, are skipped,
// and a longer fmt chunk's extra bytes are ignored.
Format ReadFormat(std::string_view body) {
  Format f;
  f.tag = static_cast<std::uint16_t>(U16(body, 0));
  f.channels = static_cast<std::uint16_t>(U16(body, 2));
  f.sampleRate = U32(body, 4);
  f.blockAlign = static_cast<std::uint16_t>(U16(body, 12));
  f.bitsPerSample = static_cast<std::uint16_t>(U16(body, 14));
  return f;
}

// Empty when the format is one this reader decodes, else the reason it is not.
std::string CheckFormat(const Format& f) {
  if (f.tag != 1) return "unsupported encoding (format tag " + std::to_string(f.tag) + "), only PCM is read";
  if (f.channels < 1 || f.channels > 2) return "unsupported channel count " + std::to_string(f.channels);
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
    return "unsupported sample size of " + std::to_string(f.bitsPerSample) + " bits";
  if (f.sampleRate < 1 || f.sampleRate > static_cast<std::uint32_t>(WavReader::kMaxSampleRate))
    return "invalid sample rate " + std::to_string(f.sampleRate);
  if (f.blockAlign != f.channels * f.bitsPerSample / 8)
    return "block size " + std::to_string(f.blockAlign) + " does not match the channels and sample size";
  return {};
}

PcmSound Decode(const Format& f, std::string_view data) {
  PcmSound sound;
  sound.sampleRate = static_cast<int>(f.sampleRate);
  sound.channels = f.channels;
  if (f.bitsPerSample == 8) {
    sound.samples.resize(data.size());
    // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    for (std::size_t i = 0; i < data.size(); ++i)
      sound.samples[i] = static_cast<std::int16_t>((static_cast<int>(static_cast<std::uint8_t>(data[i])) - 128) * 256);
  } else {
    sound.samples.resize(data.size() / 2);
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
      sound.samples[i] = static_cast<std::int16_t>(U16(data, 2 * i));
  }
  return sound;
}

}  // namespace

WavReader::Result WavReader::Read(std::string_view bytes) {
  if (bytes.size() < 12) return Fail("too short for a RIFF/WAVE header");
  if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return Fail("not a RIFF/WAVE file");

  std::optional<Format> format;
  std::optional<std::string_view> data;
  std::size_t pos = 12;
  // pos never passes the end, so the unsigned subtraction cannot wrap.
  while (bytes.size() - pos >= 8) {
    std::string_view id = bytes.substr(pos, 4);
    std::uint32_t size = U32(bytes, pos + 4);
    pos += 8;
    // Compared with what is left, not as pos + size, which could overflow where size_t has 32
    // bits.
    if (size > bytes.size() - pos)
      return Fail("chunk '" + std::string(id) + "' runs past the end of the file (truncated)");
    std::string_view body = bytes.substr(pos, size);
    if (id == "fmt " && !format) {
      if (size < 16) return Fail("fmt chunk too short");
      format = ReadFormat(body);
    } else if (id == "data" && !data) {
      data = body;
    }
    pos += size;
    if (size % 2 == 1 && pos < bytes.size()) ++pos;  // chunks are padded to an even length
  }

  // Leftover bytes too few for a header are an error only when no data chunk was found.
  if (!data && pos < bytes.size()) return Fail("file ends inside a chunk header (truncated)");
  if (!format) return Fail("no fmt chunk");
  if (!data) return Fail("no data chunk");
  if (std::string why = CheckFormat(*format); !why.empty()) return Fail(why);
  // CheckFormat has made blockAlign at least 1, so the modulo cannot divide by zero; 16-bit stereo
  // needs a multiple of 4.
  if (data->size() % format->blockAlign != 0) return Fail("data ends inside a sample frame (truncated)");
  return {Decode(*format, *data), {}};
}

}  // namespace engine
