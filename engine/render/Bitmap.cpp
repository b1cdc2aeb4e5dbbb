/*
 * Holds pixels as tightly packed RGBA bytes, top row first, and moves them between PNG data, files
 * and other pictures. Decoding checks the input's length and the header's dimensions before any
 * pixels are unpacked, then copies the decoder's buffer into the vector. WritePng builds the whole
 * PNG in memory through EncodePng before it opens the file, so a picture with no area leaves an
 * existing file untouched.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// The largest picture accepted from a file; bigger ones are treated as corrupt.
constexpr int kMaxSide = 8192;

}  // namespace

Bitmap::Bitmap(int w, int h, std::uint32_t rgba) : width(w), height(h) {
  pixels.resize(static_cast<std::size_t>(w) * h * 4);
  // The resize has already zeroed every byte, which is transparent black.
  if (rgba == 0) return;
  // Red is the highest byte: 0xFF000080 is stored as FF 00 00 80, half-transparent red, whatever
  // the machine's byte order.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], bytes, 4);
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, std::string& error) {
  // stb_image takes the length as an int; this limit keeps the casts below in range.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(1) << 30) {
    error = bytes.empty() ? "empty file" : "file too large";
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &w, &h, &channels)) {
    error = std::string("not a PNG (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    error = "picture size " + std::to_string(w) + "x" + std::to_string(h) + " out of range";
    return std::nullopt;
  }
  // The final 4 forces four channels out even when the file has fewer; `channels` still receives
  // the file's own count.
  stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!decoded) {
    error = std::string("corrupt PNG (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  Bitmap bitmap;
  bitmap.width = w;
  bitmap.height = h;
  bitmap.pixels.assign(decoded, decoded + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(decoded);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string out;
  if (width <= 0 || height <= 0) return out;
  stbi_write_png_to_func(AppendBytes, &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

bool Bitmap::WritePng(const std::string& path, std::string& error) const {
  std::string png = EncodePng();
  if (png.empty()) {
    error = "nothing to write";
    return false;
  }
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    error = "cannot open " + path + " for writing: " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  // fclose comes first so the file is closed even after a short write; it also flushes, so a full
  // disk may show up only here.
  if (std::fclose(out) != 0 || !written) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

void Bitmap::Premultiply() {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    unsigned a = pixels[i + 3];
    // Adding 127 rounds to nearest: colour 3 at alpha 128 gives 511 / 255 = 2, where plain
    // division gives 1. A second call would darken the colours again.
    for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
  }
}

void Bitmap::FlipRows() {
  const auto stride = static_cast<std::ptrdiff_t>(width) * 4;
  for (std::ptrdiff_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels.begin() + top * stride, pixels.begin() + (top + 1) * stride,
                     pixels.begin() + bottom * stride);
}

void Bitmap::Blit(const Bitmap& source, int x, int y) {
  // With x = -3, a source 10 wide and a target 8 wide, columns 0 to 6 are filled from source
  // column 3 onwards.
  int x0 = std::max(0, x), x1 = std::min(width, x + source.width);
  if (x0 >= x1) return;
  for (int row = std::max(0, y); row < std::min(height, y + source.height); ++row)
    std::memcpy(at(x0, row), source.at(x0 - x, row - y), static_cast<std::size_t>(x1 - x0) * 4);
}

}  // namespace engine
