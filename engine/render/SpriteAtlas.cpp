#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include <stb/stb_rect_pack.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int kPadding = 2;       // texels around each picture, filled with its edge
constexpr int kMinSide = 256;

// The smallest power-of-two atlas, square or twice as wide as tall, with room for `area` texels.
void SizeFor(long long area, int maxSide, int& width, int& height) {
  width = height = kMinSide;
  while (static_cast<long long>(width) * height < area * 5 / 4 && (width < maxSide || height < maxSide)) {
    if (height < width)
      height *= 2;
    else
      width *= 2;
  }
  width = std::min(width, maxSide);
  height = std::min(height, maxSide);
}

}  // namespace

struct SpriteAtlas::Packer {
  stbrp_context context;
  std::vector<stbrp_node> nodes;
  Packer(int width, int height) : nodes(static_cast<std::size_t>(width)) {
    stbrp_init_target(&context, width, height, nodes.data(), width);
  }
  // Packs the entries; false when some did not fit (their x and y are then -1).
  bool Pack(std::vector<Entry*>& entries) {
    std::vector<stbrp_rect> rects(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      rects[i].id = static_cast<int>(i);
      rects[i].w = entries[i]->w;
      rects[i].h = entries[i]->h;
    }
    if (rects.empty()) return true;
    int all = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    for (auto& r : rects) {
      entries[r.id]->x = r.was_packed ? r.x : -1;
      entries[r.id]->y = r.was_packed ? r.y : -1;
    }
    return all == 1;
  }
};

SpriteAtlas::SpriteAtlas() = default;
SpriteAtlas::~SpriteAtlas() { delete packer_; }

void SpriteAtlas::SetImage(const std::string& spriteName, Bitmap picture) {
  images_[spriteName] = std::move(picture);
}

std::optional<Bitmap> SpriteAtlas::LoadPicture(Sprite& sprite) {
  if (auto it = images_.find(sprite.name); it != images_.end() && it->second.width > 0) return it->second;
  std::string path = "Sprites/" + sprite.name;
  auto bytes = Resources::IsSafePath(path) ? Resources::LoadBytes(path, {".png"}) : std::nullopt;
  if (!bytes) {
    Debug::LogWarning("sprite '" + sprite.name + "': cannot read " + path + ".png; drawing the placeholder");
    return std::nullopt;
  }
  std::string error;
  auto picture = Bitmap::DecodePng(*bytes, error);
  if (!picture) Debug::LogWarning("sprite '" + sprite.name + "': " + path + ".png is unreadable (" + error +
                                  "); drawing the placeholder");
  return picture;
}

// Decoding dominates start-up, so on the desktop the pictures are decoded on several threads.
// Log lines are written afterwards, in order, from this thread.
std::vector<std::optional<Bitmap>> SpriteAtlas::LoadPictures(const std::vector<Sprite*>& sprites) {
  std::vector<std::optional<Bitmap>> pictures(sprites.size());
#ifdef __EMSCRIPTEN__
  for (std::size_t i = 0; i < sprites.size(); ++i) pictures[i] = LoadPicture(*sprites[i]);
#else
  std::vector<std::string> problems(sprites.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < sprites.size(); i = next++) {
      const Sprite& sprite = *sprites[i];
      if (auto it = images_.find(sprite.name); it != images_.end() && it->second.width > 0) {
        pictures[i] = it->second;
        continue;
      }
      std::string path = "Sprites/" + sprite.name;
      auto bytes = Resources::IsSafePath(path) ? Resources::LoadBytes(path, {".png"}) : std::nullopt;
      if (!bytes) {
        problems[i] = "cannot read " + path + ".png";
        continue;
      }
      std::string error;
      pictures[i] = Bitmap::DecodePng(*bytes, error);
      if (!pictures[i]) problems[i] = path + ".png is unreadable (" + error + ")";
    }
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(sprites.size() / 4, 1)));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (!problems[i].empty())
      Debug::LogWarning("sprite '" + sprites[i]->name + "': " + problems[i] + "; drawing the placeholder");
#endif
  return pictures;
}

void SpriteAtlas::MarkPlaceholder(Sprite& sprite) {
  sprite.placeholder = true;
  std::copy_n(placeholderUv_, 4, sprite.uv);
  Entry& entry = entries_[&sprite] = Entry{&sprite, 0, 0, 0, 0};
  std::copy_n(placeholderUv_, 4, entry.uv);
}

void SpriteAtlas::UpdateUv(const Entry& entry, float* uv) const {
  float w = static_cast<float>(pixels_.width), h = static_cast<float>(pixels_.height);
  float x0 = entry.x + kPadding, y0 = entry.y + kPadding;
  float x1 = entry.x + entry.w - kPadding, y1 = entry.y + entry.h - kPadding;
  if (!entry.sprite) {   // patches are sampled at their middle only
    x0 = x1 = (x0 + x1) / 2;
    y0 = y1 = (y0 + y1) / 2;
  }
  uv[0] = x0 / w;
  uv[1] = y1 / h;   // rows run downwards in the atlas: the picture's bottom is at y1
  uv[2] = x1 / w;
  uv[3] = y0 / h;
}

void SpriteAtlas::UpdateAllUv() {
  UpdateUv(white_, whiteUv_);
  UpdateUv(magenta_, placeholderUv_);
  for (auto& [sprite, entry] : entries_) {
    if (entry.w > 0)
      UpdateUv(entry, entry.uv);
    else
      std::copy_n(placeholderUv_, 4, entry.uv);
    std::copy_n(entry.uv, 4, entry.sprite->uv);
    entry.sprite->placeholder = entry.w == 0;
  }
}

// Writes the picture premultiplied into its place, its edge repeated into the padding ring so
// that filtering at the picture's border never reads a neighbour.
void SpriteAtlas::Store(const Entry& entry, const Bitmap& picture) {
  int left = entry.x + kPadding, top = entry.y + kPadding;
  std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
  for (int row = 0; row < picture.height; ++row) {
    std::uint8_t* out = pixels_.at(left, top + row);
    std::memcpy(out, picture.at(0, row), rowBytes);
    for (std::size_t i = 0; i < rowBytes; i += 4) {
      unsigned a = out[i + 3];
      for (int c = 0; c < 3; ++c) out[i + c] = static_cast<std::uint8_t>((out[i + c] * a + 127) / 255);
    }
    for (int p = 1; p <= kPadding; ++p) {
      std::memcpy(out - 4 * p, out, 4);
      std::memcpy(out + rowBytes + 4 * (p - 1), out + rowBytes - 4, 4);
    }
  }
  std::size_t paddedBytes = static_cast<std::size_t>(entry.w) * 4;
  for (int p = 1; p <= kPadding; ++p) {
    std::memcpy(pixels_.at(entry.x, top - p), pixels_.at(entry.x, top), paddedBytes);
    std::memcpy(pixels_.at(entry.x, top + picture.height - 1 + p), pixels_.at(entry.x, top + picture.height - 1),
                paddedBytes);
  }
}

// The white and magenta patches (the first two entries) go in first, so they always find room.
bool SpriteAtlas::PackInto(int width, int height, std::vector<Entry*>& entries) {
  delete packer_;
  packer_ = new Packer(width, height);
  std::vector<Entry*> patches(entries.begin(), entries.begin() + 2);
  std::vector<Entry*> rest(entries.begin() + 2, entries.end());
  bool patchesFit = packer_->Pack(patches);
  return packer_->Pack(rest) && patchesFit;
}

void SpriteAtlas::Build() {
  entries_.clear();
  white_ = Entry{nullptr, 4 + 2 * kPadding, 4 + 2 * kPadding, 0, 0};
  magenta_ = white_;
  std::vector<Sprite*> sprites = SpriteRegistry::All();
  std::sort(sprites.begin(), sprites.end(), [](Sprite* a, Sprite* b) { return a->name < b->name; });
  std::vector<std::optional<Bitmap>> pictures = LoadPictures(sprites);
  std::vector<Entry*> packed = {&white_, &magenta_};
  long long area = 2LL * white_.w * white_.h;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    Entry& entry = entries_[sprites[i]] = Entry{sprites[i], 0, 0, 0, 0};
    if (!pictures[i]) continue;
    entry.w = pictures[i]->width + 2 * kPadding;
    entry.h = pictures[i]->height + 2 * kPadding;
    area += static_cast<long long>(entry.w) * entry.h;
    packed.push_back(&entry);
  }
  int width = 0, height = 0;
  SizeFor(area, maxSize_, width, height);
  while (!PackInto(width, height, packed) && (width < maxSize_ || height < maxSize_)) {
    if (height < width)
      height *= 2;
    else
      width *= 2;
  }
  pixels_ = Bitmap(width, height);
  Store(white_, Bitmap(4, 4, 0xFFFFFFFF));
  Store(magenta_, Bitmap(4, 4, 0xFF00FFFF));
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    Entry& entry = entries_[sprites[i]];
    if (!pictures[i]) continue;
    if (entry.x >= 0) {
      Store(entry, *pictures[i]);
      continue;
    }
    Debug::LogWarning("sprite '" + entry.sprite->name + "' does not fit the " + std::to_string(width) + "x" +
                      std::to_string(height) + " atlas; drawing the placeholder");
    entry.w = entry.h = 0;
  }
  UpdateAllUv();
  ++version_;
}

bool SpriteAtlas::Grow() {
  int width = pixels_.width, height = pixels_.height;
  if (height < width && height < maxSize_)
    height *= 2;
  else if (width < maxSize_)
    width *= 2;
  else if (height < maxSize_)
    height *= 2;
  else
    return false;
  std::vector<Entry*> all = {&white_, &magenta_};
  std::vector<std::pair<int, int>> oldPlaces = {{white_.x, white_.y}, {magenta_.x, magenta_.y}};
  for (auto& [sprite, entry] : entries_)
    if (entry.w > 0) {
      all.push_back(&entry);
      oldPlaces.emplace_back(entry.x, entry.y);
    }
  if (!PackInto(width, height, all)) return false;
  Bitmap grown(width, height);
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int row = 0; row < all[i]->h; ++row)
      std::memcpy(grown.at(all[i]->x, all[i]->y + row), pixels_.at(oldPlaces[i].first, oldPlaces[i].second + row),
                  static_cast<std::size_t>(all[i]->w) * 4);
  pixels_ = std::move(grown);
  return true;
}

void SpriteAtlas::Ensure(Sprite* sprite) {
  if (!sprite) return;
  if (auto it = entries_.find(sprite); it != entries_.end()) {
    const Entry& entry = it->second;
    if (!std::equal(entry.uv, entry.uv + 4, sprite->uv) || sprite->placeholder != (entry.w == 0)) {
      std::copy_n(entry.uv, 4, sprite->uv);
      sprite->placeholder = entry.w == 0;
    }
    return;
  }
  if (pixels_.width == 0) {
    Build();
    if (entries_.count(sprite)) return;
  }
  auto picture = LoadPicture(*sprite);
  if (!picture) {
    MarkPlaceholder(*sprite);
    return;
  }
  Entry entry{sprite, picture->width + 2 * kPadding, picture->height + 2 * kPadding, 0, 0};
  std::vector<Entry*> one = {&entry};
  bool placed = packer_->Pack(one);
  while (!placed && Grow()) placed = packer_->Pack(one);
  if (!placed) {
    Debug::LogWarning("sprite '" + sprite->name + "' does not fit the atlas; drawing the placeholder");
    MarkPlaceholder(*sprite);
    return;
  }
  Store(entry, *picture);
  entries_[sprite] = entry;
  UpdateAllUv();
  ++version_;
}

}  // namespace engine
