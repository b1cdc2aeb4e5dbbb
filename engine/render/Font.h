// Text in one TrueType font (stb_truetype): measuring for layout, and a glyph atlas of
// signed-distance bitmaps the renderer draws text from, sharp at any size. Needs no GPU.
// Sizes are in the caller's units: a font size is the height of the font's em square.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One glyph: metrics in em units (multiply by the font size), y up from the baseline.
struct Glyph {
  float advance = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;                // quad around the bitmap, relative to the pen
  int atlasX = 0, atlasY = 0, atlasW = 0, atlasH = 0;  // texels; atlasW == 0: nothing to draw
};

class Font {
 public:
  // The game's font, loaded on first use from "Fonts/Quicksand-Bold.ttf" under the resource
  // root (or the system's fonts-quicksand folder), with the fallbacks found beside it
  // (FALLBACK_RESOURCES) for the scripts it lacks. Never null: when the file is missing, one
  // error is logged and an unloaded font measures with rough fixed metrics.
  static Font* Default();
  // Where the default font was looked for, for start-up errors.
  static std::string DefaultMissingMessage();
  // A font from the bytes of a .ttf file; unloaded (see loaded()) when they are not a font.
  static std::unique_ptr<Font> FromBytes(std::string ttf, std::string name);
  // The default font's fallbacks under the resource root (.ttf), in the order asked.
  static const std::vector<std::string>& FallbackResources();

  // A font asked for a codepoint it lacks asks its fallbacks, in the order added; metrics and
  // glyphs then come from the first that has it. Line metrics stay this font's.
  void AddFallback(std::unique_ptr<Font> fallback);
  // Whether this font or one of its fallbacks has a glyph for the codepoint.
  bool Covers(char32_t codepoint) const;
  // Adds the default fallbacks found under the resource root now that were not there before (the
  // browser fetches them after the first frame); glyphs drawn meanwhile without a face that has
  // them are drawn again. How many were added.
  int LoadMissingFallbacks();
  // Changes whenever a fallback joins, so texts fitted to their boxes measure themselves again.
  unsigned facesVersion() const { return facesVersion_; }

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return info_ != nullptr; }
  const std::string& name() const { return name_; }

  // The widest line of the text (lines split at '\n'), kerning included.
  float MeasureWidth(std::string_view utf8, float fontSize) const;
  // Distance between two baselines.
  float LineHeight(float fontSize) const;
  float Ascent(float fontSize) const { return ascent_ * fontSize; }
  float Descent(float fontSize) const { return descent_ * fontSize; }  // below the baseline, <= 0

  // Advance of one codepoint and the kerning adjustment between two, in em units.
  float Advance(char32_t codepoint) const;
  float Kerning(char32_t left, char32_t right) const;

  // The glyph with its atlas place, rasterised on first use. The atlas grows as needed.
  const Glyph& GetGlyph(char32_t codepoint);
  // The glyph when it is in the atlas already, otherwise nullptr (nothing is rasterised).
  const Glyph* FindGlyph(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
  }
  bool HasGlyph(char32_t codepoint) const { return FindGlyph(codepoint) != nullptr; }
  // Rasterises the glyphs of the list that are not in the atlas yet, several at a time on the
  // desktop (a new screen asks for many at once); GetGlyph then finds them.
  void PrepareGlyphs(const std::vector<char32_t>& codepoints);
  // Starts drawing the glyphs of the text on background threads (on the desktop; elsewhere it does
  // nothing), so that the first frame, which needs them, finds them drawn: they join the atlas
  // when a glyph is next asked for. Call it before the font is drawn from; the fallbacks must not
  // change meanwhile.
  void PrefetchGlyphs(std::string_view utf8);

  // The glyph atlas: one byte per texel (distance to the outline, 128 on the edge), square.
  int atlasSize() const { return atlasSize_; }
  const std::vector<std::uint8_t>& atlasPixels() const { return atlas_; }
  // Changes whenever texels are added, so the renderer knows to upload the atlas again.
  unsigned atlasVersion() const { return atlasVersion_; }
  // Texels of the atlas per em, and the distance-field spread: the renderer turns the bitmap
  // into coverage with these.
  static constexpr float kAtlasPixelsPerEm = 48.0f;
  static constexpr int kSdfPadding = 6;
  static constexpr float kSdfPixelDistScale = 128.0f / kSdfPadding;

 private:
  struct Raster;
  struct Prefetched;
  Font(std::string ttf, std::string name);
  void TakePrefetched();
  Raster Rasterize(char32_t codepoint) const;
  bool OwnCovers(char32_t codepoint) const;
  void WantFaceFor(char32_t codepoint) const;
  // The font that draws `codepoint`: this one, else the first fallback that has it, else this one.
  const Font& Covering(char32_t codepoint) const;
  float OwnAdvance(char32_t codepoint) const;
  const Glyph& Insert(const Raster& raster);
  bool Pack(int w, int h, int& x, int& y);
  void GrowAtlas();

  std::string ttf_;
  std::string name_;
  std::vector<std::unique_ptr<Font>> fallbacks_;
  unsigned fallbacksFound_ = 0;  // one bit per FallbackResources() entry LoadMissingFallbacks found
  unsigned facesVersion_ = 0;
  struct Info;
  Info* info_ = nullptr;
  float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0.2f;
  float emScale_ = 0;  // font units to em
  mutable std::unordered_map<char32_t, float> advances_;
  mutable std::unordered_map<std::uint64_t, float> kerning_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  int atlasSize_ = 256;
  std::vector<std::uint8_t> atlas_;
  unsigned atlasVersion_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  std::unique_ptr<Prefetched> prefetched_;
};

// Decodes UTF-8 one codepoint at a time; malformed bytes decode as U+FFFD and advance by one.
char32_t NextCodepoint(std::string_view text, std::size_t& pos);

}  // namespace engine
