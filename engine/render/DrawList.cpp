/*
 * Folds a frame's items, colours and backdrop into one running 64-bit value. Each Add passes its
 * fields to Bytes in a fixed order, and since every step depends on the value so far, the order of
 * items counts too.
 */
#include "engine/render/DrawList.h"

#include <cstring>

namespace engine {
namespace {
constexpr std::uint64_t kPrime = 1099511628211ull;
}  // namespace

// Eight bytes at a time (a frame of several hundred items is hashed in microseconds), then the
// tail byte by byte.
void DrawHash::Bytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word;
    // Copied because the data may not be aligned for a 64-bit read.
    std::memcpy(&word, bytes + at, 8);
    value_ = (value_ ^ word) * kPrime;
  }
  for (; at < size; ++at) value_ = (value_ ^ bytes[at]) * kPrime;
}

void DrawHash::Add(const Color& color) {
  const float parts[4] = {color.r, color.g, color.b, color.a};
  Bytes(parts, sizeof parts);
}

void DrawHash::Add(const Backdrop& backdrop) {
  // The address is hashed, not the picture: new pixels in the same Sprite leave the digest
  // unchanged.
  Value(reinterpret_cast<std::uintptr_t>(backdrop.sprite));
  Add(backdrop.tint);
}

void DrawHash::Add(const DrawItem& item) {
  // Gathered field by field, so padding bytes in DrawItem never reach the digest.
  float numbers[12];
  for (std::size_t k = 0; k < 4; ++k) {
    numbers[2 * k] = item.corners[k].x;
    numbers[2 * k + 1] = item.corners[k].y;
  }
  numbers[8] = item.fillAmount;
  numbers[9] = item.borderScale;
  numbers[10] = item.fontSize;
  numbers[11] = static_cast<float>(item.maskDepth);
  Bytes(numbers, sizeof numbers);
  Add(item.color);
  const auto sprite = reinterpret_cast<std::uintptr_t>(item.sprite);
  Value(sprite);
  const unsigned char flags[4] = {static_cast<unsigned char>(item.kind), static_cast<unsigned char>(item.material),
                                  static_cast<unsigned char>(item.sliced), static_cast<unsigned char>(item.align)};
  Bytes(flags, sizeof flags);
  Value(item.text.size());
  Bytes(item.text.data(), item.text.size());
}

}  // namespace engine
