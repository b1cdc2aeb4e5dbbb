/*
 * Builds a WAV file in memory, a 44-byte header followed by the samples, all little-endian, and
 * puts those bytes on disk through a temporary file.
 */
#include "tools/sounds/WavWriter.h"

#include <cstdio>
#include <fstream>

namespace sounds {
namespace {

void U16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void U32(std::string& out, std::uint32_t v) {
  U16(out, v & 0xffff);
  U16(out, v >> 16);
}

}  // namespace

std::string WavWriter::Encode(const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const std::uint32_t rate = static_cast<std::uint32_t>(sampleRate);
  std::string out = "RIFF";
  // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
  // then the samples.
  U32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  U32(out, 16);
  U16(out, 1);  // PCM
  U16(out, 1);  // mono
  U32(out, rate);
  U32(out, rate * 2);
  U16(out, 2);
  U16(out, 16);
  out += "data";
  U32(out, dataBytes);
  for (std::int16_t s : samples) U16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool WavWriter::Write(const std::string& file, const std::vector<std::int16_t>& samples, int sampleRate) {
  // Written beside the target and renamed over it, so a failed run leaves no partial clip.
  std::string bytes = Encode(samples, sampleRate);
  std::string temporary = file + ".tmp";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a late write error shows in the stream state before the
  // rename.
  out.close();
  if (out && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace sounds
