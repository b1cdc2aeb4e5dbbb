/*
 * Decodes UTF-8, measures text in em units and keeps a growing atlas of signed-distance glyph
 * bitmaps. A glyph request first collects any prefetched work, then looks in the glyph map; a miss
 * runs Rasterize, which only reads font data, then Insert, which packs and copies the bitmap.
 * Background threads only rasterise, while the caches, glyph map and atlas change on the calling
 * thread. Metrics and bitmaps come from the face Covering picks, so a new fallback clears the
 * metric caches.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/Resources.h"

#ifndef TINDALO_SYSTEM_FONT_DIR
#define TINDALO_SYSTEM_FONT_DIR "/usr/share/fonts/truetype/quicksand"
#endif

namespace engine {
namespace {

constexpr const char* kDefaultResource = "Fonts/Quicksand-Bold";
constexpr const char* kDefaultFile = "Quicksand-Bold.ttf";
constexpr const char* kFontPackage = "fonts-quicksand";
constexpr float kFallbackAdvance = 0.5f;  // em per codepoint when no font could be read

std::string ReadDefaultFontBytes() {
  if (auto bytes = Resources::LoadBytes(kDefaultResource, {".ttf"})) return *bytes;
  return Resources::ReadFile(std::string(TINDALO_SYSTEM_FONT_DIR) + "/" + kDefaultFile).value_or(std::string());
}

}  // namespace

struct Font::Info {
  stbtt_fontinfo font;
};

// Needs pos < text.size(), since the lead byte is read unchecked. The lead's high bits give the
// number of continuation bytes: E2 82 AC starts as 2, becomes 0x82, then 0x20AC, and moves pos by
// 3.
char32_t NextCodepoint(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  // A stray continuation byte or a sequence cut off by the end of the text uses up one byte, so a
  // caller's loop still moves forward.
  if (extra == 0 || extra < 0 || pos + extra >= text.size()) {
    ++pos;
    return extra == 0 ? lead : 0xFFFD;
  }
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

Font::Font(std::string ttf, std::string name) : ttf_(std::move(ttf)), name_(std::move(name)) {
  // Filled before any early return, so an unloaded font still has atlasSize_ squared bytes for
  // whoever uploads the atlas.
  atlas_.assign(static_cast<std::size_t>(atlasSize_) * atlasSize_, 0);
  const auto* data = reinterpret_cast<const unsigned char*>(ttf_.data());
  if (ttf_.size() < 12) return;
  int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0) return;
  auto info = std::make_unique<Info>();
  if (!stbtt_InitFont(&info->font, data, offset)) return;
  // stb_truetype keeps a pointer into ttf_ rather than a copy, so ttf_ must stay unchanged while
  // info_ lives. Setting info_ only after a successful init is what makes loaded() true.
  info_ = info.release();
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &lineGap);
  emScale_ = stbtt_ScaleForMappingEmToPixels(&info_->font, 1.0f);
  ascent_ = ascent * emScale_;
  descent_ = descent * emScale_;
  lineGap_ = lineGap * emScale_;
}

// Glyphs drawn on a thread of their own since PrefetchGlyphs.
struct Font::Prefetched {
  std::vector<char32_t> codepoints;
  std::vector<Raster> rasters;
  std::thread thread;
};

Font::~Font() {
  // Joins the drawing thread, which still reads info_, before info_ is deleted, and has its
  // bitmaps freed.
  TakePrefetched();
  delete info_;
}

std::unique_ptr<Font> Font::FromBytes(std::string ttf, std::string name) {
  return std::unique_ptr<Font>(new Font(std::move(ttf), std::move(name)));
}

std::string Font::DefaultMissingMessage() {
  return std::string("cannot read the font ") + kDefaultResource + ".ttf under '" + Resources::root() + "' nor " +
         TINDALO_SYSTEM_FONT_DIR + "/" + kDefaultFile + " (install the Debian package " + kFontPackage + ")";
}

const std::vector<std::string>& Font::FallbackResources() {
  static const std::vector<std::string> names = {"Fonts/Fallback-Cyrillic", "Fonts/Fallback-Japanese"};
  return names;
}

Font* Font::Default() {
  static std::unique_ptr<Font> font = [] {
    auto f = FromBytes(ReadDefaultFontBytes(), "Quicksand-Bold");
    if (!f->loaded()) Debug::LogError(DefaultMissingMessage());
    f->LoadMissingFallbacks();
    return f;
  }();
  return font.get();
}

int Font::LoadMissingFallbacks() {
  const std::vector<std::string>& names = FallbackResources();
  int added = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (fallbacksFound_ & (1u << k)) continue;
    auto bytes = Resources::LoadBytes(names[k], {".ttf"});
    if (!bytes) continue;
    // Marked before parsing, so a file that is not a font is warned about once and not loaded
    // again; a file not found keeps its bit clear and is looked for on the next call.
    fallbacksFound_ |= 1u << k;
    auto fallback = FromBytes(std::move(*bytes), names[k]);
    if (!fallback->loaded()) {
      Debug::LogWarning("font: " + names[k] + " is not a font");
      continue;
    }
    AddFallback(std::move(fallback));
    ++added;
  }
  // Glyphs of codepoints this font lacks were drawn with its own empty outline: drawn again.
  const std::size_t before = glyphs_.size();
  if (added > 0)
    for (auto it = glyphs_.begin(); it != glyphs_.end();) it = OwnCovers(it->first) ? std::next(it) : glyphs_.erase(it);
  if (glyphs_.size() != before) ++atlasVersion_;
  return added;
}

void Font::AddFallback(std::unique_ptr<Font> fallback) {
  if (fallback) fallbacks_.push_back(std::move(fallback));
  ++facesVersion_;
  // Cached values may come from this font's missing glyph, and the new face may now supply the
  // real ones.
  advances_.clear();
  kerning_.clear();
}

bool Font::OwnCovers(char32_t codepoint) const {
  return info_ && stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
}

// Covering returns this font both when it has the glyph and when no face has it; OwnCovers tells
// the two apart.
bool Font::Covers(char32_t codepoint) const { return &Covering(codepoint) != this || OwnCovers(codepoint); }

const Font& Font::Covering(char32_t codepoint) const {
  if (fallbacks_.empty() || OwnCovers(codepoint)) return *this;
  for (const auto& fallback : fallbacks_)
    if (fallback->OwnCovers(codepoint)) return *fallback;
  return *this;
}

float Font::OwnAdvance(char32_t codepoint) const {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(codepoint), &advance, &bearing);
  return advance * emScale_;
}

float Font::Advance(char32_t codepoint) const {
  if (!info_) return codepoint == '\n' ? 0 : kFallbackAdvance;
  if (auto it = advances_.find(codepoint); it != advances_.end()) return it->second;
  float em = Covering(codepoint).OwnAdvance(codepoint);
  advances_.emplace(codepoint, em);
  return em;
}

// Kerning only between two glyphs of the same font.
float Font::Kerning(char32_t left, char32_t right) const {
  if (!info_) return 0;
  std::uint64_t pair = static_cast<std::uint64_t>(left) << 32 | right;
  if (auto it = kerning_.find(pair); it != kerning_.end()) return it->second;
  const Font& font = Covering(left);
  float em = &font == &Covering(right)
                 ? stbtt_GetCodepointKernAdvance(&font.info_->font, static_cast<int>(left), static_cast<int>(right)) *
                       font.emScale_
                 : 0.0f;
  kerning_.emplace(pair, em);
  return em;
}

// Widths add up in em units and are scaled once at the end. A zero previous stops kerning across a
// line break, and the last line is compared in the return.
float Font::MeasureWidth(std::string_view utf8, float fontSize) const {
  float widest = 0, line = 0;
  char32_t previous = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = NextCodepoint(utf8, pos);
    if (cp == '\n') {
      widest = std::max(widest, line);
      line = 0;
      previous = 0;
      continue;
    }
    if (previous) line += Kerning(previous, cp);
    line += Advance(cp);
    previous = cp;
  }
  return std::max(widest, line) * fontSize;
}

float Font::LineHeight(float fontSize) const { return (ascent_ - descent_ + lineGap_) * fontSize; }

// Fills shelves left to right, each as tall as its tallest glyph. In a 256 atlas with shelfX_ at
// 240, a width of 30 would reach 270, so a new shelf starts below. On false, x and y are
// untouched.
bool Font::Pack(int w, int h, int& x, int& y) {
  if (w > atlasSize_) return false;
  if (shelfX_ + w > atlasSize_) {
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h > atlasSize_) return false;
  x = shelfX_;
  y = shelfY_;
  // The spare texel keeps linear filtering from blending in the neighbouring glyph.
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h + 1);
  return true;
}

void Font::GrowAtlas() {
  int bigger = atlasSize_ * 2;
  std::vector<std::uint8_t> grown(static_cast<std::size_t>(bigger) * bigger, 0);
  // Rows are copied one by one because the stride doubles; texel positions already stored in
  // glyphs stay valid.
  for (int row = 0; row < atlasSize_; ++row)
    std::memcpy(&grown[static_cast<std::size_t>(row) * bigger], &atlas_[static_cast<std::size_t>(row) * atlasSize_],
                atlasSize_);
  // The old square stays where it was; new glyphs go on shelves below it.
  shelfX_ = 0;
  // Uses the old size, so it must run before atlasSize_ changes: growing 256 to 512 puts the next
  // shelf at y = 256.
  shelfY_ = atlasSize_;
  shelfH_ = 0;
  atlas_ = std::move(grown);
  atlasSize_ = bigger;
}

// A glyph's distance field as stb_truetype draws it; the bitmap is freed by Insert.
struct Font::Raster {
  char32_t codepoint = 0;
  // Allocated by stb_truetype and held as a plain pointer, null when nothing was drawn. Copies of
  // a Raster share it, so it must be freed just once.
  unsigned char* sdf = nullptr;
  int w = 0, h = 0, xoff = 0, yoff = 0;
};

// Runs on several threads at once, so it must not touch the mutable caches: Covering only reads,
// while Advance would write.
Font::Raster Font::Rasterize(char32_t codepoint) const {
  Raster r;
  r.codepoint = codepoint;
  if (!info_) return r;
  const Font& font = Covering(codepoint);
  float scale = font.emScale_ * kAtlasPixelsPerEm;
  // The edge has the value 128 and a pixel of distance changes it by 128 / 6, so it reaches 0 six
  // pixels outside, just where the padding ends.
  r.sdf = stbtt_GetCodepointSDF(&font.info_->font, scale, static_cast<int>(codepoint), kSdfPadding, 128,
                                kSdfPixelDistScale, &r.w, &r.h, &r.xoff, &r.yoff);
  return r;
}

const Glyph& Font::Insert(const Raster& r) {
  Glyph glyph;
  glyph.advance = Advance(r.codepoint);
  if (r.sdf && r.w > 0 && r.h > 0) {
    int x = 0, y = 0;
    while (!Pack(r.w, r.h, x, y) && atlasSize_ < 4096) GrowAtlas();
    if (x + r.w <= atlasSize_ && y + r.h <= atlasSize_) {
      for (int row = 0; row < r.h; ++row)
        std::memcpy(&atlas_[static_cast<std::size_t>(y + row) * atlasSize_ + x], r.sdf + std::ptrdiff_t{row} * r.w,
                    r.w);
      glyph.atlasX = x;
      glyph.atlasY = y;
      glyph.atlasW = r.w;
      glyph.atlasH = r.h;
      // Bitmap rows run downwards from yoff (pixels, y down); flip into em units, y up.
      glyph.x0 = r.xoff / kAtlasPixelsPerEm;
      glyph.x1 = (r.xoff + r.w) / kAtlasPixelsPerEm;
      // With yoff -36 and h 48, y1 is 0.75 and y0 is -0.25, a quarter em below the baseline.
      glyph.y1 = -r.yoff / kAtlasPixelsPerEm;
      glyph.y0 = -(r.yoff + r.h) / kAtlasPixelsPerEm;
      ++atlasVersion_;
    }
  }
  if (r.sdf) stbtt_FreeSDF(r.sdf, nullptr);
  // Glyphs without a bitmap are stored too, so a space is not rasterised again. The reference
  // survives later inserts, but not an erase.
  return glyphs_.emplace(r.codepoint, glyph).first->second;
}

// A codepoint no face here has may be in a fallback the platform fetches when asked.
void Font::WantFaceFor(char32_t codepoint) const {
  if (codepoint > ' ' && !Covers(codepoint)) Resources::Want("Fonts/");
}

const Glyph& Font::GetGlyph(char32_t codepoint) {
  if (prefetched_) TakePrefetched();
  if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
  WantFaceFor(codepoint);
  return Insert(Rasterize(codepoint));
}

void Font::PrefetchGlyphs([[maybe_unused]] std::string_view utf8) {
#ifndef __EMSCRIPTEN__
  if (prefetched_ || !info_) return;
  auto prefetched = std::make_unique<Prefetched>();
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = NextCodepoint(utf8, pos);
    if (!HasGlyph(cp) &&
        std::find(prefetched->codepoints.begin(), prefetched->codepoints.end(), cp) == prefetched->codepoints.end())
      prefetched->codepoints.push_back(cp);
  }
  Prefetched* p = prefetched.get();
  p->rasters.resize(p->codepoints.size());
  // The thread keeps p, not the unique_ptr: moving ownership into prefetched_ leaves the object at
  // the same address. rasters already has its full size, so each index writes its own slot.
  p->thread = std::thread([this, p] {
    ParallelFor(p->codepoints.size(), 8, [this, p](std::size_t i) { p->rasters[i] = Rasterize(p->codepoints[i]); });
  });
  prefetched_ = std::move(prefetched);
#endif
}

// The prefetched glyphs join the atlas (waiting for the ones still being drawn).
void Font::TakePrefetched() {
  if (!prefetched_) return;
  std::unique_ptr<Prefetched> prefetched = std::move(prefetched_);
  prefetched->thread.join();
  for (const Raster& r : prefetched->rasters) {
    if (!HasGlyph(r.codepoint))
      Insert(r);
    else if (r.sdf)
      stbtt_FreeSDF(r.sdf, nullptr);
  }
}

void Font::PrepareGlyphs(const std::vector<char32_t>& codepoints) {
  if (prefetched_) TakePrefetched();
  std::vector<char32_t> missing;
  for (char32_t cp : codepoints)
    if (!HasGlyph(cp) && std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
  for (char32_t cp : missing) WantFaceFor(cp);
  // Drawing a distance field only reads the font, so glyphs are drawn side by side; they join
  // the atlas afterwards, in order, on this thread.
  std::vector<Raster> rasters(missing.size());
  ParallelFor(missing.size(), 2, [&](std::size_t i) { rasters[i] = Rasterize(missing[i]); });
  for (const Raster& r : rasters) Insert(r);
}

}  // namespace engine
