#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_rect_pack.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int kPadding = 2;       // texels around each picture, filled with its edge
constexpr int kMinSide = 256;

// The picture premultiplied, with its edge repeated into a padding ring so that filtering at
// the picture's border never reads a neighbour.
Bitmap Padded(const Bitmap& picture) {
  Bitmap out(picture.width + 2 * kPadding, picture.height + 2 * kPadding);
  for (int y = 0; y < out.height; ++y) {
    int sy = std::clamp(y - kPadding, 0, picture.height - 1);
    for (int x = 0; x < out.width; ++x) {
      int sx = std::clamp(x - kPadding, 0, picture.width - 1);
      std::copy_n(picture.at(sx, sy), 4, out.at(x, y));
    }
  }
  out.Premultiply();
  return out;
}

int SideFor(long long area) {
  int side = kMinSide;
  while (static_cast<long long>(side) * side < area * 5 / 4) side *= 2;
  return side;
}

}  // namespace

struct SpriteAtlas::Packer {
  stbrp_context context;
  std::vector<stbrp_node> nodes;
  explicit Packer(int side) : nodes(static_cast<std::size_t>(side)) {
    stbrp_init_target(&context, side, side, nodes.data(), side);
  }
  // Packs the entries (all or none are placed); false when some did not fit.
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

void SpriteAtlas::MarkPlaceholder(Sprite& sprite) {
  sprite.placeholder = true;
  std::copy_n(placeholderUv_, 4, sprite.uv);
  Entry& entry = entries_[&sprite] = Entry{&sprite, 0, 0, 0, 0};
  std::copy_n(placeholderUv_, 4, entry.uv);
}

void SpriteAtlas::UpdateUv(const Entry& entry, float* uv) const {
  float side = static_cast<float>(pixels_.width);
  float x0 = entry.x + kPadding, y0 = entry.y + kPadding;
  float x1 = entry.x + entry.w - kPadding, y1 = entry.y + entry.h - kPadding;
  if (!entry.sprite) {   // patches are sampled at their middle only
    x0 = x1 = (x0 + x1) / 2;
    y0 = y1 = (y0 + y1) / 2;
  }
  uv[0] = x0 / side;
  uv[1] = y1 / side;   // rows run downwards in the atlas: the picture's bottom is at y1
  uv[2] = x1 / side;
  uv[3] = y0 / side;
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

void SpriteAtlas::Store(Entry& entry, const Bitmap& padded) { pixels_.Blit(padded, entry.x, entry.y); }

// The white and magenta patches (the first two entries) go in first, so they always find room.
bool SpriteAtlas::PackInto(int side, std::vector<Entry*>& entries) {
  delete packer_;
  packer_ = new Packer(side);
  std::vector<Entry*> patches(entries.begin(), entries.begin() + 2);
  std::vector<Entry*> rest(entries.begin() + 2, entries.end());
  bool patchesFit = packer_->Pack(patches);
  return packer_->Pack(rest) && patchesFit;
}

void SpriteAtlas::Build() {
  entries_.clear();
  white_ = Entry{nullptr, 8, 8, 0, 0};
  magenta_ = Entry{nullptr, 8, 8, 0, 0};
  std::vector<std::pair<Entry*, Bitmap>> pictures;
  std::vector<Entry*> packed = {&white_, &magenta_};
  long long area = 128;
  for (Sprite* sprite : SpriteRegistry::All()) {
    sprite->placeholder = false;
    auto picture = LoadPicture(*sprite);
    if (!picture) {
      entries_[sprite] = Entry{sprite, 0, 0, 0, 0};
      sprite->placeholder = true;
      continue;
    }
    Bitmap padded = Padded(*picture);
    Entry& entry = entries_[sprite] = Entry{sprite, padded.width, padded.height, 0, 0};
    area += static_cast<long long>(padded.width) * padded.height;
    pictures.emplace_back(&entry, std::move(padded));
  }
  for (auto& p : pictures) packed.push_back(p.first);
  int side = std::min(SideFor(area), maxSize_);
  while (!PackInto(side, packed) && side < maxSize_) side *= 2;
  pixels_ = Bitmap(side, side);
  pixels_.Blit(Bitmap(8, 8, 0xFFFFFFFF), white_.x, white_.y);
  pixels_.Blit(Bitmap(8, 8, 0xFF00FFFF), magenta_.x, magenta_.y);
  for (auto& [entry, padded] : pictures) {
    if (entry->x >= 0) {
      Store(*entry, padded);
      continue;
    }
    Debug::LogWarning("sprite '" + entry->sprite->name + "' does not fit the " + std::to_string(side) +
                      " texel atlas; drawing the placeholder");
    entry->w = entry->h = 0;
    entry->sprite->placeholder = true;
  }
  UpdateAllUv();
  ++version_;
}

bool SpriteAtlas::Grow() {
  int side = pixels_.width * 2;
  if (side > maxSize_) return false;
  std::vector<Entry*> all = {&white_, &magenta_};
  std::vector<std::pair<int, int>> oldPlaces = {{white_.x, white_.y}, {magenta_.x, magenta_.y}};
  for (auto& [sprite, entry] : entries_)
    if (entry.w > 0) {
      all.push_back(&entry);
      oldPlaces.emplace_back(entry.x, entry.y);
    }
  if (!PackInto(side, all)) return false;
  Bitmap grown(side, side);
  for (std::size_t i = 0; i < all.size(); ++i) {
    Bitmap part(all[i]->w, all[i]->h);
    for (int row = 0; row < part.height; ++row)
      std::copy_n(pixels_.at(oldPlaces[i].first, oldPlaces[i].second + row), part.width * 4, part.at(0, row));
    grown.Blit(part, all[i]->x, all[i]->y);
  }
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
  Bitmap padded = Padded(*picture);
  Entry entry{sprite, padded.width, padded.height, 0, 0};
  std::vector<Entry*> one = {&entry};
  bool placed = packer_->Pack(one);
  while (!placed && Grow()) placed = packer_->Pack(one);
  if (!placed) {
    Debug::LogWarning("sprite '" + sprite->name + "' does not fit the atlas; drawing the placeholder");
    MarkPlaceholder(*sprite);
    return;
  }
  Store(entry, padded);
  entries_[sprite] = entry;
  UpdateAllUv();
  ++version_;
}

}  // namespace engine
