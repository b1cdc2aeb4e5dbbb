// What the UI asks the renderer to draw in one frame, in draw order: quads of sprites, texts,
// and the begin/end of stencil masks. Built without a GPU (headless runs and benchmarks build it
// too); the GL backend turns it into batched draw calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;
struct Backdrop;

enum class DrawMaterial : std::uint8_t { None, Grey };
enum class DrawKind : std::uint8_t { Image, Text, MaskBegin, MaskEnd };
enum class TextAlign : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct DrawItem {
  DrawKind kind = DrawKind::Image;
  // World-space corners of the element's rectangle: bottom-left, top-left, top-right, bottom-right.
  Vector2 corners[4];
  const Sprite* sprite = nullptr;  // nullptr draws plain colour
  Color color = Color::white();
  DrawMaterial material = DrawMaterial::None;
  float fillAmount = 1;   // vertical fill from the bottom, 0..1
  bool sliced = false;    // nine-sliced with the sprite's borders
  float borderScale = 1;  // world units per sprite pixel, for the slice borders
  // Text items.
  std::string text;
  float fontSize = 0;  // in world units (layout font size × layout-to-world scale)
                       // text wraps at spaces to the rectangle's width
  TextAlign align = TextAlign::MiddleCenter;
  // Mask items: MaskBegin writes this item's sprite shape (texels at least half opaque) to the
  // stencil only, drawing no colour; items up to the matching MaskEnd are clipped to it. MaskEnd
  // removes the shape of its MaskBegin. Nesting follows the begin/end pairs.
  int maskDepth = 0;
};

// A 64-bit FNV-1a digest of what a frame draws, fed item by item as the list is built, so that
// a frame equal to the last drawn one is told apart without a second walk over its items.
class DrawHash {
 public:
  static constexpr std::uint64_t kSeed = 14695981039346656037ull;
  void Add(const DrawItem& item);
  void Add(const Color& color);
  void Add(const Backdrop& backdrop);
  std::uint64_t value() const { return value_; }
  void Reset() { value_ = kSeed; }

 private:
  void Bytes(const void* data, std::size_t size);
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  std::uint64_t value_ = kSeed;
};

// What fills the window outside the game's view (the bars beside or above a portrait view): a
// picture scaled to cover the whole window, cropped, never stretched, and tinted; none is black.
struct Backdrop {
  const Sprite* sprite = nullptr;
  Color tint = Color::white();
  bool operator==(const Backdrop&) const = default;
};

struct DrawList {
  std::vector<DrawItem> items;
  Color clearColor{0, 0, 0, 1};
  Backdrop backdrop;
  // The running digest of `items`, kept by whoever appends them (Seal after appending).
  DrawHash hash;
  // Empties the list; the texts' buffers are kept for the next frame's texts (TextOf).
  void Clear() {
    for (std::size_t k = items.size(); k-- > 0;)
      if (items[k].text.capacity() > std::string().capacity()) spareTexts_.push_back(std::move(items[k].text));
    items.clear();
    hash.Reset();
    sealed_ = 0;
  }
  // A copy of `text` for an item, in the buffer of an earlier frame's text when there is one: a
  // frame that draws the texts of the last one allocates nothing for them.
  std::string TextOf(std::string_view text) {
    if (spareTexts_.empty()) return std::string(text);
    std::string out = std::move(spareTexts_.back());
    spareTexts_.pop_back();
    out.assign(text);
    return out;
  }
  // Adds the items appended since the last Seal to the digest.
  void Seal() {
    for (; sealed_ < items.size(); ++sealed_) hash.Add(items[sealed_]);
  }
  // The digest of the whole list (items appended and not sealed yet are hashed here).
  std::uint64_t digest() const {
    DrawHash h = hash;
    for (std::size_t k = sealed_; k < items.size(); ++k) h.Add(items[k]);
    h.Add(clearColor);
    h.Add(backdrop);
    return h.value() ^ items.size();
  }

 private:
  std::size_t sealed_ = 0;
  std::vector<std::string> spareTexts_;  // the first item's text last
};

}  // namespace engine
