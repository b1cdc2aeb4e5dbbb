/*
 * Encodes a picture as PNG in memory and only then opens the file, so a failed encoding leaves an
 * existing file untouched.
 */
#include "tools/sprites/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sprites {
namespace {

// The encoder may deliver its output in pieces; `context` is the string that collects them.
void Append(void* context, void* data, int size) {
  auto* bytes = static_cast<std::string*>(context);
  bytes->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

bool WritePng(const std::string& path, const Canvas& image, std::string& error) {
  std::vector<uint8_t> rgba = image.ToRgba8();
  std::string bytes;
  if (!stbi_write_png_to_func(Append, &bytes, image.width(), image.height(), 4, rgba.data(), image.width() * 4)) {
    error = "cannot encode " + path;
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that it runs even after a short write; it also reports failures in
  // flushing buffered bytes.
  ok = (std::fclose(file) == 0) && ok;
  if (!ok) error = "cannot write " + path;
  return ok;
}

}  // namespace sprites
