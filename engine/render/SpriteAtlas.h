// The one texture every sprite is drawn from: each sprite's PNG ("Sprites/<name>.png" under the
// resource root) decoded, premultiplied and packed with stb_rect_pack, with a white patch for plain
// colour and a magenta patch for missing or unreadable pictures. Builds on the CPU; the GL
// backend uploads `pixels()` whenever `version()` changes.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

struct Sprite;

class SpriteAtlas {
 public:
  SpriteAtlas();
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // The largest side the texture may have (the GPU's limit).
  void SetMaxSize(int side) { maxSize_ = side; }
  // Packs every sprite the registry knows (loading the manifest) and sets their uv rectangles.
  void Build();
  // Packs one more sprite on first use; sprites already packed return at once (a sprite that was
  // registered again under its name gets its place back).
  void Ensure(Sprite* sprite);
  bool Contains(const Sprite* sprite) const { return entries_.count(sprite) != 0; }
  // Stands in for `Sprites/<name>.png` (tests, generated pictures); straight alpha.
  void SetImage(const std::string& spriteName, Bitmap picture);

  const Bitmap& pixels() const { return pixels_; }
  unsigned version() const { return version_; }
  // The uv rectangles (u0, v0 bottom, u1, v1 top) of the white and the magenta patch.
  const float* whiteUv() const { return whiteUv_; }
  const float* placeholderUv() const { return placeholderUv_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }

 private:
  // A packed rectangle: the picture plus its padding, top-left at (x, y) in the atlas.
  struct Entry {
    Sprite* sprite = nullptr;   // null for the white and magenta patches
    int w = 0, h = 0;           // padded size; 0 for a sprite drawn as the placeholder
    int x = 0, y = 0;
    float uv[4] = {0, 0, 0, 0};   // what the sprite was given, restored if it is re-registered
  };
  struct Packer;

  std::optional<Bitmap> LoadPicture(Sprite& sprite);
  std::vector<std::optional<Bitmap>> LoadPictures(const std::vector<Sprite*>& sprites);
  void MarkPlaceholder(Sprite& sprite);
  bool PackInto(int width, int height, std::vector<Entry*>& entries);
  bool Grow();
  void Store(const Entry& entry, const Bitmap& picture);
  void UpdateUv(const Entry& entry, float* uv) const;
  void UpdateAllUv();

  int maxSize_ = 4096;
  Bitmap pixels_;
  unsigned version_ = 0;
  Packer* packer_ = nullptr;
  Entry white_, magenta_;
  std::unordered_map<const Sprite*, Entry> entries_;
  std::unordered_map<std::string, Bitmap> images_;
  float whiteUv_[4] = {0, 0, 0, 0};
  float placeholderUv_[4] = {0, 0, 0, 0};
};

}  // namespace engine
