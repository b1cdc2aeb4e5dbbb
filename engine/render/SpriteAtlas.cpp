#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <numeric>
#include <thread>
#include <tuple>
#include <utility>

#include <stb/stb_rect_pack.h>

#include "engine/core/Log.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/Resources.h"
#include "engine/core/Worker.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int kPadding = 2;  // texels around each picture, filled with its edge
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

namespace {

// One picture read and decoded, or why it could not be.
struct Decoded {
  std::optional<Bitmap> picture;
  std::string problem;
};

Decoded DecodeSprite(const std::string& name) {
  std::string path = "Sprites/" + name;
  auto bytes = Resources::IsSafePath(path) ? Resources::LoadBytes(path, {".png"}) : std::nullopt;
  if (!bytes) return {std::nullopt, "cannot read " + path + ".png"};
  std::string error;
  Decoded decoded{Bitmap::DecodePng(*bytes, error), {}};
  if (!decoded.picture) decoded.problem = path + ".png is unreadable (" + error + ")";
  return decoded;
}

// Decoding dominates start-up, so on the desktop the pictures are decoded on several threads.
std::vector<Decoded> DecodeAll(const std::vector<std::string>& names) {
  std::vector<Decoded> decoded(names.size());
  ParallelFor(names.size(), 4, [&](std::size_t i) { decoded[i] = DecodeSprite(names[i]); });
  return decoded;
}

}  // namespace

// Pictures decoded in the background since Prefetch, by sprite name. Each picture is claimed
// once, by the worker or by the first frame that draws it, so a frame waits for no more than the
// pictures it draws and only for those the worker is decoding right then.
struct SpriteAtlas::Prefetched {
  enum State : int { kWaiting, kDecoding, kDone };
  std::vector<std::string> names;
  std::unordered_map<std::string, std::size_t> byName;
  std::vector<Decoded> decoded;
  std::unique_ptr<std::atomic<int>[]> state;
  std::atomic<bool> stop{false};
  Worker worker;
  // Decoded on the frame's thread by DecodeAhead instead of by the worker: the pictures still to
  // try, and those that could not be read, tried again when Resources::Arrivals() moves on.
  bool ahead = false;
  std::vector<std::size_t> queue, unreadable;
  unsigned arrivalsSeen = 0;

  ~Prefetched() {
    stop = true;
    worker.Stop(std::numeric_limits<double>::infinity());
  }
  bool Claim(std::size_t i) {
    int expected = kWaiting;
    return state[i].compare_exchange_strong(expected, kDecoding);
  }
  void Run() {
    ParallelFor(names.size(), 16, [this](std::size_t i) {
      if (stop.load(std::memory_order_relaxed) || !Claim(i)) return;
      decoded[i] = DecodeSprite(names[i]);
      state[i].store(kDone, std::memory_order_release);
    });
  }
  // A picture the worker has claimed, once it is decoded.
  Decoded Take(std::size_t i) {
    while (state[i].load(std::memory_order_acquire) != kDone) std::this_thread::yield();
    return std::move(decoded[i]);
  }
};

SpriteAtlas::SpriteAtlas() = default;
SpriteAtlas::~SpriteAtlas() { delete packer_; }

void SpriteAtlas::SetImage(const std::string& spriteName, Bitmap picture) { images_[spriteName] = std::move(picture); }

// Only where the worker has a thread: sliced on the frame, the decoding would only take frames.
// Elsewhere the texture is made large enough for every wanted sprite from the start, so that a
// sprite first drawn in play (a pour's, a popup's) never grows it: growing makes and fills a new
// texture and uploads it whole, a long frame in the browser.
void SpriteAtlas::Prefetch(const std::function<bool(const std::string& name)>& wanted) {
  if (prefetched_) return;
  if (Worker::PlatformMode() != Worker::Mode::Thread) {
    reservedArea_ = 0;
    for (const Sprite* sprite : SpriteRegistry::All())
      if (!wanted || wanted(sprite->name))
        reservedArea_ += static_cast<long long>(sprite->width + 2 * kPadding) * (sprite->height + 2 * kPadding);
    return;
  }
  auto prefetched = Plan(wanted);
  Prefetched* p = prefetched.get();
  p->worker.Start([p](double) {
    p->Run();
    return true;
  });
  prefetched_ = std::move(prefetched);
}

// The pictures to decode ahead: every known sprite's not yet packed (or those `wanted`), largest
// first (full-screen backgrounds, drawn from the first frame on, take longest).
std::unique_ptr<SpriteAtlas::Prefetched> SpriteAtlas::Plan(const std::function<bool(const std::string& name)>& wanted) {
  auto prefetched = std::make_unique<Prefetched>();
  std::vector<Sprite*> sprites = SpriteRegistry::All();
  std::sort(sprites.begin(), sprites.end(), [](const Sprite* a, const Sprite* b) {
    return std::make_pair(a->width * a->height, a->name) > std::make_pair(b->width * b->height, b->name);
  });
  for (Sprite* sprite : sprites)
    if (!images_.count(sprite->name) && !entries_.count(sprite) && (!wanted || wanted(sprite->name))) {
      prefetched->byName.emplace(sprite->name, prefetched->names.size());
      prefetched->names.push_back(sprite->name);
    }
  prefetched->decoded.resize(prefetched->names.size());
  prefetched->state = std::make_unique<std::atomic<int>[]>(prefetched->names.size());  // all kWaiting
  return prefetched;
}

void SpriteAtlas::PlanDecodeAhead(const std::function<bool(const std::string& name)>& which) {
  if (prefetched_) return;
  auto planned = Plan(which);
  if (planned->names.empty()) return;
  planned->ahead = true;
  planned->queue.resize(planned->names.size());
  std::iota(planned->queue.rbegin(), planned->queue.rend(), std::size_t{0});  // taken from the back
  planned->arrivalsSeen = Resources::Arrivals();
  prefetched_ = std::move(planned);
}

bool SpriteAtlas::DecodeAhead() {
  if (!prefetched_ || !prefetched_->ahead) return false;
  Prefetched& p = *prefetched_;
  if (p.queue.empty() && !p.unreadable.empty() && p.arrivalsSeen != Resources::Arrivals()) {
    p.arrivalsSeen = Resources::Arrivals();
    p.queue.assign(p.unreadable.rbegin(), p.unreadable.rend());
    p.unreadable.clear();
  }
  while (!p.queue.empty()) {
    std::size_t i = p.queue.back();
    p.queue.pop_back();
    if (!p.Claim(i)) continue;  // a frame drew it already
    Decoded decoded = DecodeSprite(p.names[i]);
    if (decoded.picture) {
      p.decoded[i] = std::move(decoded);
      p.state[i].store(Prefetched::kDone, std::memory_order_release);
    } else {
      p.state[i].store(Prefetched::kWaiting, std::memory_order_release);
      p.unreadable.push_back(i);
    }
    return true;
  }
  return false;
}

// The prefetched picture of that name, once; false when it was not prefetched or the worker had
// not started on it (the caller decodes it then).
bool SpriteAtlas::TakePrefetched(const std::string& name, std::optional<Bitmap>& picture, std::string& problem) {
  if (!prefetched_) return false;
  auto it = prefetched_->byName.find(name);
  if (it == prefetched_->byName.end()) return false;
  std::size_t i = it->second;
  prefetched_->byName.erase(it);
  bool taken = !prefetched_->Claim(i);
  if (taken) {
    Decoded decoded = prefetched_->Take(i);
    picture = std::move(decoded.picture);
    problem = std::move(decoded.problem);
  }
  if (prefetched_->byName.empty()) prefetched_.reset();  // every picture is claimed: the worker ends
  return taken;
}

// Stand-in images first, then prefetched pictures, then the files. Log lines are written
// afterwards, in order, from this thread.
std::vector<std::optional<Bitmap>> SpriteAtlas::LoadPictures(const std::vector<Sprite*>& sprites) {
  std::vector<std::optional<Bitmap>> pictures(sprites.size());
  std::vector<std::string> problems(sprites.size());
  std::vector<std::string> names;
  std::vector<std::size_t> where;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const std::string& name = sprites[i]->name;
    if (auto it = images_.find(name); it != images_.end() && it->second.width > 0) {
      pictures[i] = it->second;
    } else if (!TakePrefetched(name, pictures[i], problems[i])) {
      names.push_back(name);
      where.push_back(i);
    }
  }
  std::vector<Decoded> decoded = DecodeAll(names);
  for (std::size_t k = 0; k < where.size(); ++k) {
    pictures[where[k]] = std::move(decoded[k].picture);
    problems[where[k]] = std::move(decoded[k].problem);
  }
  // While the platform still fetches the first screens' pictures, a missing one is not yet a fault.
  for (std::size_t i = 0; i < sprites.size(); ++i)
    if (!problems[i].empty() && !Resources::Awaiting())
      Debug::LogWarning("sprite '" + sprites[i]->name + "': " + problems[i] + "; drawing the placeholder");
  return pictures;
}

void SpriteAtlas::MarkPlaceholder(Sprite& sprite) {
  Resources::Want("Sprites/" + sprite.name + ".png");  // a picture the page fetches when drawn
  sprite.placeholder = true;
  std::copy_n(placeholderUv_, 4, sprite.uv);
  Entry& entry = entries_[&sprite] = Entry{&sprite, 0, 0, 0, 0};
  std::copy_n(placeholderUv_, 4, entry.uv);
}

int SpriteAtlas::ForgetPlaceholders() {
  int forgotten = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.sprite && it->second.w == 0) {
      it->second.sprite->placeholder = false;
      it = entries_.erase(it);
      ++forgotten;
    } else {
      ++it;
    }
  }
  return forgotten;
}

void SpriteAtlas::UpdateUv(const Entry& entry, float* uv) const {
  float w = static_cast<float>(pixels_.width), h = static_cast<float>(pixels_.height);
  float x0 = entry.x + kPadding, y0 = entry.y + kPadding;
  float x1 = entry.x + entry.w - kPadding, y1 = entry.y + entry.h - kPadding;
  if (!entry.sprite) {  // patches are sampled at their middle only
    x0 = x1 = (x0 + x1) / 2;
    y0 = y1 = (y0 + y1) / 2;
  }
  uv[0] = x0 / w;
  uv[1] = y1 / h;  // rows run downwards in the atlas: the picture's bottom is at y1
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
// that filtering at the picture's border never reads a neighbour. Without the texture's pixels,
// the padded picture waits in the entry for TakeChanges.
void SpriteAtlas::Store(Entry& entry, const Bitmap& picture) {
  entry.stored = true;
  if (keepsPixels_) {
    RowsWritten(entry.y, entry.y + entry.h);
    Paint(pixels_, entry.x, entry.y, entry, picture);
    return;
  }
  entry.staged = Bitmap(entry.w, entry.h);
  Paint(entry.staged, 0, 0, entry, picture);
}

// The padded picture with its top-left corner at (left, top) of `to`.
void SpriteAtlas::Paint(Bitmap& to, int left, int top, const Entry& entry, const Bitmap& picture) const {
  const int x = left + kPadding, y = top + kPadding;
  std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
  for (int row = 0; row < picture.height; ++row) {
    std::uint8_t* out = to.at(x, y + row);
    std::memcpy(out, picture.at(0, row), rowBytes);
    for (std::size_t i = 0; i < rowBytes; i += 4) {
      unsigned a = out[i + 3];
      for (int c = 0; c < 3; ++c) out[i + c] = static_cast<std::uint8_t>((out[i + c] * a + 127) / 255);
    }
    for (int p = 1; p <= kPadding; ++p) {
      std::memcpy(out - std::ptrdiff_t{4} * p, out, 4);
      std::memcpy(out + rowBytes + std::ptrdiff_t{4} * (p - 1), out + rowBytes - 4, 4);
    }
  }
  std::size_t paddedBytes = static_cast<std::size_t>(entry.w) * 4;
  for (int p = 1; p <= kPadding; ++p) {
    std::memcpy(to.at(left, y - p), to.at(left, y), paddedBytes);
    std::memcpy(to.at(left, y + picture.height - 1 + p), to.at(left, y + picture.height - 1), paddedBytes);
  }
}

SpriteAtlas::Changes SpriteAtlas::TakeChanges() {
  Changes changes;
  changes.newTexture = pixels_.width != takenWidth_ || pixels_.height != takenHeight_;
  auto moved = [](const Entry& e) { return e.takenX >= 0 && (e.takenX != e.x || e.takenY != e.y); };
  for (const auto& [sprite, entry] : entries_)
    if (entry.w > 0 && moved(entry)) changes.newTexture = true;
  changes.newTexture = changes.newTexture || moved(white_) || moved(magenta_);
  TakeEntry(white_, changes);
  TakeEntry(magenta_, changes);
  for (auto& [sprite, entry] : entries_)
    if (entry.w > 0) TakeEntry(entry, changes);
  takenWidth_ = pixels_.width;
  takenHeight_ = pixels_.height;
  return changes;
}

// The entry's part of the changes: copied into a new texture when it was there before, uploaded
// when its picture is staged.
void SpriteAtlas::TakeEntry(Entry& entry, Changes& changes) {
  if (changes.newTexture && entry.takenX >= 0)
    changes.moves.push_back({entry.takenX, entry.takenY, entry.x, entry.y, entry.w, entry.h});
  if (entry.staged.width > 0) {
    changes.uploads.push_back({entry.x, entry.y, std::move(entry.staged)});
    entry.staged = Bitmap();
  }
  if (entry.stored) {
    entry.takenX = entry.x;
    entry.takenY = entry.y;
  }
}

// Starts the texture at the smallest size with room for `area` texels, the white and magenta
// patches packed and stored first so that they always find room.
void SpriteAtlas::StartTexture(long long area) {
  white_ = Entry{nullptr, 4 + 2 * kPadding, 4 + 2 * kPadding, 0, 0};
  magenta_ = white_;
  int width = 0, height = 0;
  SizeFor(std::max(area, reservedArea_) + 2LL * white_.w * white_.h, maxSize_, width, height);
  delete packer_;
  packer_ = new Packer(width, height);
  std::vector<Entry*> patches = {&white_, &magenta_};
  packer_->Pack(patches);
  if (keepsPixels_) {
    pixels_ = Bitmap(width, height);
    RowsWritten(0, height);
  } else {
    pixels_ = Bitmap();
    pixels_.width = width;
    pixels_.height = height;
  }
  Store(white_, Bitmap(4, 4, 0xFFFFFFFF));
  Store(magenta_, Bitmap(4, 4, 0xFF00FFFF));
}

// Packs the patches and every packed sprite into a new texture of that size, moving the pixels
// of the pictures already stored; false, with nothing changed, when they do not all fit.
bool SpriteAtlas::Repack(int width, int height) {
  std::vector<Entry*> patches = {&white_, &magenta_};
  std::vector<Entry*> rest;
  for (auto& [sprite, entry] : entries_)
    if (entry.w > 0) rest.push_back(&entry);
  // In a fixed order (the map's follows heap addresses), so that a sprite's place, and the
  // rounding of its uv, is the same in every run.
  std::sort(rest.begin(), rest.end(), [](const Entry* a, const Entry* b) {
    return std::tie(a->sprite->name, a->y, a->x) < std::tie(b->sprite->name, b->y, b->x);
  });
  std::vector<std::pair<int, int>> oldPlaces;
  oldPlaces.reserve(patches.size() + rest.size());
  for (Entry* e : patches) oldPlaces.emplace_back(e->x, e->y);
  for (Entry* e : rest) oldPlaces.emplace_back(e->x, e->y);
  auto* packer = new Packer(width, height);
  bool patchesFit = packer->Pack(patches);
  if (!packer->Pack(rest) || !patchesFit) {
    std::size_t i = 0;
    for (Entry* e : patches) std::tie(e->x, e->y) = oldPlaces[i++];
    for (Entry* e : rest) std::tie(e->x, e->y) = oldPlaces[i++];
    delete packer;
    return false;
  }
  if (keepsPixels_) {
    Bitmap grown(width, height);
    std::size_t i = 0;
    for (Entry* e : patches) CopyStored(*e, oldPlaces[i++], grown);
    for (Entry* e : rest) CopyStored(*e, oldPlaces[i++], grown);
    pixels_ = std::move(grown);
    RowsWritten(0, height);
  } else {  // the renderer moves what its texture holds (TakeChanges)
    pixels_.width = width;
    pixels_.height = height;
  }
  delete packer_;
  packer_ = packer;
  return true;
}

void SpriteAtlas::RowsWritten(int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, pixels_.height);
  if (first >= end) return;
  if (changedFirst_ >= changedEnd_) {
    changedFirst_ = first;
    changedEnd_ = end;
    return;
  }
  changedFirst_ = std::min(changedFirst_, first);
  changedEnd_ = std::max(changedEnd_, end);
}

std::pair<int, int> SpriteAtlas::TakeChangedRows() {
  std::pair<int, int> rows{changedFirst_, changedEnd_};
  changedFirst_ = changedEnd_ = 0;
  return rows;
}

void SpriteAtlas::CopyStored(const Entry& entry, std::pair<int, int> from, Bitmap& to) const {
  if (!entry.stored) return;
  for (int row = 0; row < entry.h; ++row)
    std::memcpy(to.at(entry.x, entry.y + row), pixels_.at(from.first, from.second + row),
                static_cast<std::size_t>(entry.w) * 4);
}

// Grows the texture (one side at a time, the shorter first) until everything fits or the
// largest size has been tried.
bool SpriteAtlas::GrowToFit() {
  int width = pixels_.width, height = pixels_.height;
  while (width < maxSize_ || height < maxSize_) {
    if (height < width && height < maxSize_)
      height *= 2;
    else if (width < maxSize_)
      width *= 2;
    else
      height *= 2;
    if (Repack(width, height)) return true;
  }
  return false;
}

// The sprites of the list that have no place yet, each once; those already packed get their uv
// back (a sprite registered again under its name).
std::vector<Sprite*> SpriteAtlas::Unpacked(const std::vector<Sprite*>& sprites) {
  std::vector<Sprite*> fresh;
  for (Sprite* sprite : sprites)
    if (sprite && !Refresh(sprite) && std::find(fresh.begin(), fresh.end(), sprite) == fresh.end())
      fresh.push_back(sprite);
  return fresh;
}

bool SpriteAtlas::Refresh(Sprite* sprite) {
  auto it = entries_.find(sprite);
  if (it == entries_.end()) return false;
  const Entry& entry = it->second;
  if (!std::equal(entry.uv, entry.uv + 4, sprite->uv) || sprite->placeholder != (entry.w == 0)) {
    std::copy_n(entry.uv, 4, sprite->uv);
    sprite->placeholder = entry.w == 0;
  }
  return true;
}

void SpriteAtlas::Build() {
  entries_.clear();
  pixels_ = Bitmap();
  std::vector<Sprite*> sprites = SpriteRegistry::All();
  std::sort(sprites.begin(), sprites.end(), [](Sprite* a, Sprite* b) { return a->name < b->name; });
  EnsureAll(sprites);
  if (pixels_.width == 0) {  // no sprites at all: the patches still need their place
    StartTexture(0);
    UpdateAllUv();
    ++version_;
  }
}

void SpriteAtlas::Ensure(Sprite* sprite) {
  if (sprite && !Refresh(sprite)) EnsureAll({sprite});
}

void SpriteAtlas::EnsureAll(const std::vector<Sprite*>& sprites) {
  std::vector<Sprite*> fresh = Unpacked(sprites);
  if (fresh.empty()) return;
  std::vector<std::optional<Bitmap>> pictures = LoadPictures(fresh);
  std::vector<std::pair<Entry*, const Bitmap*>> pending;
  long long area = 0;
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    if (!pictures[i]) {
      MarkPlaceholder(*fresh[i]);
      continue;
    }
    Entry& entry = entries_[fresh[i]] =
        Entry{fresh[i], pictures[i]->width + 2 * kPadding, pictures[i]->height + 2 * kPadding, -1, -1};
    area += static_cast<long long>(entry.w) * entry.h;
    pending.emplace_back(&entry, &*pictures[i]);
  }
  if (pixels_.width == 0) StartTexture(area);
  std::vector<Entry*> toPack;
  toPack.reserve(pending.size());
  for (auto& [entry, picture] : pending) toPack.push_back(entry);
  if (!packer_->Pack(toPack)) GrowToFit();
  for (auto& [entry, picture] : pending) {
    if (entry->x >= 0) {
      Store(*entry, *picture);
      continue;
    }
    Debug::LogWarning("sprite '" + entry->sprite->name + "' does not fit the " + std::to_string(pixels_.width) + "x" +
                      std::to_string(pixels_.height) + " atlas; drawing the placeholder");
    entry->w = entry->h = 0;
  }
  UpdateAllUv();
  ++version_;
}

}  // namespace engine
