// An RGBA8 picture in memory, rows from the top: PNG decoding and encoding (stb_image,
// stb_image_write), premultiplying alpha, and flipping rows for GL read-backs. Needs no GPU.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t rgba = 0);

  // Decodes PNG bytes to RGBA; on failure an empty result and `error` says why.
  static std::optional<Bitmap> DecodePng(std::string_view bytes, std::string& error);
  std::string EncodePng() const;
  // Writes the PNG to a file; false (and `error`) when the file cannot be written.
  bool WritePng(const std::string& path, std::string& error) const;

  void Premultiply();
  void FlipRows();
  // Copies `source` with its top-left corner at (x, y); parts outside are dropped.
  void Blit(const Bitmap& source, int x, int y);

  std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

}  // namespace engine
