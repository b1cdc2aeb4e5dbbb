// The one texture every sprite is drawn from: each sprite's PNG ("Sprites/<name>.png" under the
// resource root) decoded, premultiplied and packed with stb_rect_pack, with a white patch for plain
// colour and a magenta patch for missing or unreadable pictures. Sprites are decoded and packed
// when first drawn (or all at once with Build); the texture grows as needed. Builds on the CPU;
// the GL backend uploads `pixels()` whenever `version()` changes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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
  // Starts decoding every known sprite's picture (or those `wanted` names) in the background (on the desktop; elsewhere
  // it only sizes the texture for them all), so that the sprites of the first frames are packed without decoding. The
  // worker reads files under the resource root: set the root first and leave it while it runs.
  void Prefetch(const std::function<bool(const std::string& name)>& wanted = {});
  // Where no worker decodes ahead (the browser), plans the pictures `which` names (those a frame
  // may first draw in play) to be decoded one at a time by DecodeAhead, in frames that draw
  // nothing, so the frame that first draws them only packs them. Nothing after Prefetch started
  // a worker.
  void PlanDecodeAhead(const std::function<bool(const std::string& name)>& which);
  // Decodes the next planned picture on this thread; false when there was nothing to decode. A
  // picture that cannot be read yet is left to the frame that draws it, or tried again once more
  // resources have arrived.
  bool DecodeAhead();
  // Ensure for several sprites at once: their pictures are decoded side by side and packed
  // together, and the texture changes (and is uploaded again) once.
  void EnsureAll(const std::vector<Sprite*>& sprites);
  bool Contains(const Sprite* sprite) const { return entries_.count(sprite) != 0; }
  // When the sprite has a place, gives it back its uv (it may have been registered again under
  // its name) and answers true; false for a sprite not packed yet.
  bool Refresh(Sprite* sprite);
  // Sprites drawn as the placeholder (their picture was missing) are tried again when next drawn:
  // for pictures that arrive after the start. Answers how many.
  int ForgetPlaceholders();
  // Stands in for `Sprites/<name>.png` (tests, generated pictures); straight alpha.
  void SetImage(const std::string& spriteName, Bitmap picture);

  // Kept (the default), the texture's pixels stay in memory: pixels() is the whole texture, for a
  // renderer that uploads it whole and can upload it again (a lost WebGL context). Not kept, only
  // the pictures not yet taken by TakeChanges are held, and the renderer applies the changes to
  // the texture it keeps. Set before the first sprite is packed.
  void SetKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
  bool keepsPixels() const { return keepsPixels_; }
  // A packed picture the texture lacks (padding included), or one that moved when it grew.
  struct Upload {
    int x = 0, y = 0;
    Bitmap pixels;
  };
  struct Move {
    int fromX = 0, fromY = 0, toX = 0, toY = 0, w = 0, h = 0;
  };
  // What changed since the last call, for a texture that held the atlas as it was then: the moves
  // to apply first (into a new texture of width() x height() when they are not empty or the size
  // changed), then the uploads. Only when the pixels are not kept.
  struct Changes {
    bool newTexture = false;  // the texture is made again at width() x height(), the moves copied into it
    std::vector<Move> moves;
    std::vector<Upload> uploads;
  };
  Changes TakeChanges();

  // The whole texture when the pixels are kept; otherwise only its size is set.
  const Bitmap& pixels() const { return pixels_; }
  unsigned version() const { return version_; }
  // The rows of `pixels()` written since the last call, as [first, end), and forgets them: a
  // texture that kept its size needs only that band uploaded. A new or repacked texture counts
  // as wholly written.
  std::pair<int, int> TakeChangedRows();
  // The uv rectangles (u0, v0 bottom, u1, v1 top) of the white and the magenta patch.
  const float* whiteUv() const { return whiteUv_; }
  const float* placeholderUv() const { return placeholderUv_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }

 private:
  // A packed rectangle: the picture plus its padding, top-left at (x, y) in the atlas.
  struct Entry {
    Sprite* sprite = nullptr;  // null for the white and magenta patches
    int w = 0, h = 0;          // padded size; 0 for a sprite drawn as the placeholder
    int x = 0, y = 0;
    float uv[4] = {0, 0, 0, 0};    // what the sprite was given, restored if it is re-registered
    bool stored = false;           // its picture is in the texture
    int takenX = -1, takenY = -1;  // where TakeChanges last said it is (pixels not kept)
    Bitmap staged{};               // its padded picture until TakeChanges (pixels not kept)
  };
  struct Packer;
  struct Prefetched;

  std::unique_ptr<Prefetched> Plan(const std::function<bool(const std::string& name)>& wanted);
  bool TakePrefetched(const std::string& name, std::optional<Bitmap>& picture, std::string& problem);
  std::vector<std::optional<Bitmap>> LoadPictures(const std::vector<Sprite*>& sprites);
  void MarkPlaceholder(Sprite& sprite);
  std::vector<Sprite*> Unpacked(const std::vector<Sprite*>& sprites);
  void StartTexture(long long area);
  bool Repack(int width, int height);
  bool GrowToFit();
  void CopyStored(const Entry& entry, std::pair<int, int> from, Bitmap& to) const;
  void Store(Entry& entry, const Bitmap& picture);
  void UpdateUv(const Entry& entry, float* uv) const;
  void UpdateAllUv();

  void TakeEntry(Entry& entry, Changes& changes);
  void Paint(Bitmap& to, int left, int top, const Entry& entry, const Bitmap& picture) const;

  int maxSize_ = 4096;
  bool keepsPixels_ = true;
  int takenWidth_ = 0, takenHeight_ = 0;  // the texture's size at the last TakeChanges
  long long reservedArea_ = 0;            // texels the texture starts with room for (see Prefetch)
  Bitmap pixels_;
  unsigned version_ = 0;
  int changedFirst_ = 0, changedEnd_ = 0;  // rows written since the last TakeChangedRows
  void RowsWritten(int first, int end);
  Packer* packer_ = nullptr;
  std::unique_ptr<Prefetched> prefetched_;
  Entry white_, magenta_;
  std::unordered_map<const Sprite*, Entry> entries_;
  std::unordered_map<std::string, Bitmap> images_;
  float whiteUv_[4] = {0, 0, 0, 0};
  float placeholderUv_[4] = {0, 0, 0, 0};
};

}  // namespace engine
