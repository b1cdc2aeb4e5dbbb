/*
 * Builds one tall picture for looking over the sprites. The sprites, bottle previews and stretched
 * versions of bordered sprites are gathered into one list, which is packed, then painted in the
 * same order by index. Label widths feed the packing, so the font has to be loaded first, and the
 * packing fixes the height before the sheet can be allocated.
 */
#include "tools/sprites/ContactSheet.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace sprites {
namespace {

constexpr int kSheetWidth = 2400;
constexpr int kGap = 14;
constexpr int kLabelHeight = 22;
constexpr float kLabelPixels = 15;

// Measures and draws single-line labels. Load must have succeeded before Width or Draw is called,
// since both read the font tables and the scale it sets.
class Labeler {
 public:
  bool Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    _ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (_ttf.empty() || !stbtt_InitFont(&_font, _ttf.data(), stbtt_GetFontOffsetForIndex(_ttf.data(), 0))) return false;
    _scale = stbtt_ScaleForPixelHeight(&_font, kLabelPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_font, &ascent, &descent, &gap);
    _baseline = static_cast<int>(ascent * _scale);
    return true;
  }

  // Sums the advances without the kerning that Draw applies; the 2 extra pixels make up for the
  // truncation. Each byte counts as one code point, so a multi-byte UTF-8 character would be
  // measured as several.
  int Width(const std::string& text) const {
    float pen = 0;
    for (unsigned char ch : text) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&_font, ch, &advance, &bearing);
      pen += advance * _scale;
    }
    return static_cast<int>(pen) + 2;
  }

  void Draw(Canvas& sheet, const std::string& text, int x, int y, Color color) const {
    float pen = static_cast<float>(x);
    for (size_t i = 0; i < text.size(); ++i) {
      int ch = static_cast<unsigned char>(text[i]);
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&_font, ch, &advance, &bearing);
      int x0, y0, x1, y1;
      stbtt_GetCodepointBitmapBox(&_font, ch, _scale, _scale, &x0, &y0, &x1, &y1);
      int w = x1 - x0, h = y1 - y0;
      if (w > 0 && h > 0) {
        std::vector<unsigned char> glyph(static_cast<size_t>(w) * h);
        stbtt_MakeCodepointBitmap(&_font, glyph.data(), w, h, w, _scale, _scale, ch);
        // The glyph box is relative to the pen on the baseline with y pointing down, so y0 is
        // usually negative, while the caller's y is the top of the text line. The pen keeps its
        // fraction between glyphs; just the drawing position is cut to whole pixels.
        int gx = static_cast<int>(pen) + x0, gy = y + _baseline + y0;
        for (int j = 0; j < h; ++j)
          for (int k = 0; k < w; ++k) {
            int px = gx + k, py = gy + j;
            if (px < 0 || py < 0 || px >= sheet.width() || py >= sheet.height()) continue;
            float a = glyph[static_cast<size_t>(j) * w + k] / 255.0f * color.a;
            Premul& d = sheet.at(px, py);
            d = {color.r * a + d.r * (1 - a), color.g * a + d.g * (1 - a), color.b * a + d.b * (1 - a),
                 a + d.a * (1 - a)};
          }
      }
      pen += advance * _scale;
      if (i + 1 < text.size())
        pen += _scale * stbtt_GetCodepointKernAdvance(&_font, ch, static_cast<unsigned char>(text[i + 1]));
    }
  }

 private:
  // The font info points into these bytes, so they must stay in place for as long as labels are
  // drawn.
  std::vector<unsigned char> _ttf;
  stbtt_fontinfo _font{};
  float _scale = 1;
  int _baseline = 0;
};

struct Placed {
  int x, y;
};

// Skyline packing in catalogue order: each cell (sprite, label and gap) goes where its top
// lands highest, leftmost on ties. Returns the sheet height.
template <class LabelWidth>
int Layout(const SpriteList& sprites, LabelWidth&& labelWidth, std::vector<Placed>& at) {
  // One entry per column, holding the first free y. Column c stands for sheet pixel c + kGap,
  // which leaves a margin on the left, and the gap inside each cell leaves one on the right.
  std::vector<int> sky(kSheetWidth - kGap, kGap);
  for (const SpriteArt& s : sprites) {
    // A 100-pixel picture with a 130-pixel label takes a cell 144 wide.
    int w = std::min(std::max(s.image.width(), labelWidth(s.name)) + kGap, static_cast<int>(sky.size()));
    int h = s.image.height() + kLabelHeight + kGap;
    int bestX = 0, bestY = 1 << 30;
    // The front is the lowest-reaching column under the window, which decides where a cell can
    // rest; this finds the best place in one sweep across the sheet. With heights 14, 50, 14, 14
    // and w = 2 the resting heights are 50, 50, 14, so the cell goes to column 2.
    std::deque<int> window;  // columns of the current window, their heights decreasing
    for (int x = 0; x < static_cast<int>(sky.size()); ++x) {
      while (!window.empty() && sky[window.back()] <= sky[x]) window.pop_back();
      window.push_back(x);
      if (window.front() <= x - w) window.pop_front();
      int left = x - w + 1;
      if (left >= 0 && sky[window.front()] < bestY) {
        bestY = sky[window.front()];
        bestX = left;
      }
    }
    at.push_back({bestX + kGap, bestY});
    // The whole span rises to the cell's bottom, so hollows beneath it are given up and later
    // cells cannot overlap it.
    std::fill(sky.begin() + bestX, sky.begin() + bestX + w, bestY + h);
  }
  return *std::max_element(sky.begin(), sky.end());
}

// Writes pixels directly without clipping, so the rectangle must lie inside the sheet. Squares are
// 8 pixels wide, counted from the picture's own corner.
void Checkerboard(Canvas& sheet, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      bool light = (((x - x0) / 8) + ((y - y0) / 8)) % 2 == 0;
      float v = light ? 0.80f : 0.62f;
      sheet.at(x, y) = {v, v, v, 1};
    }
}

const Canvas* Find(const SpriteList& sprites, const std::string& name) {
  for (const SpriteArt& s : sprites)
    if (s.name == name) return &s.image;
  return nullptr;
}

// A bottle as the board shows it: the theme behind, liquid bands clipped by the mask, the glass
// picture over them. Reviews how the three tube pictures fit together.
Canvas BoardPreview(const SpriteList& sprites, int skin, bool complete) {
  static const uint32_t kLiquids[] = {0xFF4D5E, 0x3D7BFF, 0x3CCF6E, 0xFFC93C, 0xA35BFF, 0xFF8A3D};
  std::string base = "Tube/tube" + std::to_string(skin);
  const Canvas* mask = Find(sprites, base + "_mask");
  const Canvas* glass = Find(sprites, base + (complete ? "_full" : "_normal"));
  const Canvas* theme = Find(sprites, "Theme/bg" + std::to_string(skin));
  // Without the mask or the glass there is nothing to show, so a single clear pixel takes the
  // preview's place.
  if (!mask || !glass) return Canvas(1, 1);
  Canvas out(glass->width(), glass->height());
  if (theme)
    out.Draw(*theme, 1.0f, -(theme->width() - out.width()) / 2, -(theme->height() - out.height()) / 2);
  else
    out.Wash([](Vec2) { return Hex(0x26305A); });
  Canvas liquid(out.width(), out.height());
  const Canvas* band = Find(sprites, "Liquid/band");
  int units = complete ? 4 : 3;
  for (int u = 0; u < units; ++u) {
    // A complete bottle has one colour throughout. Otherwise the steps 0, 2, 4 modulo 6 keep the
    // three bands different: skin 5 uses entries 5, 1 and 3.
    Color colour = Hex(kLiquids[complete ? skin : (skin + u * 2) % 6]);
    // Bands stack upward from y = 428: unit 0 covers 350 to 428, unit 3 covers 116 to 194.
    float bottom = 428 - 78.0f * u, top = bottom - 78;
    liquid.Wash([&](Vec2 p) {
      // A clear colour leaves the pixel as it was, so the bands washed earlier survive.
      if (p.y < top || p.y >= bottom) return Color{};
      if (!band) return colour;
      // The band picture is stretched to the 78-pixel height, but not sideways: columns past its
      // right edge repeat the last one. Its colour multiplies the liquid's.
      const Premul& b = band->at(std::min(static_cast<int>(p.x), band->width() - 1),
                                 std::min(static_cast<int>((p.y - top) / 78 * band->height()), band->height() - 1));
      return Color{colour.r * b.r, colour.g * b.g, colour.b * b.b, 1};
    });
  }
  // The liquid has its own canvas so that this cut does not touch the theme. The mask is read at
  // the same pixel positions, so it must be at least as large as the glass picture.
  liquid.Keep([&](Vec2 p) { return mask->Alpha(static_cast<int>(p.x), static_cast<int>(p.y)); });
  out.Draw(liquid);
  out.Draw(*glass);
  return out;
}

Canvas DrawSheet(const SpriteList& sprites, const Labeler& labels, bool labelled) {
  std::vector<Placed> at;
  // Unlabelled sheets report width 0, which avoids asking an unloaded font and lets picture widths
  // alone set the cells.
  int height = Layout(
      sprites, [&](const std::string& name) { return labelled ? labels.Width(name) : 0; }, at);
  Canvas sheet(kSheetWidth, height);
  sheet.Wash([](Vec2) { return Hex(0x1E222B); });
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Canvas& image = sprites[i].image;
    Checkerboard(sheet, at[i].x, at[i].y, image.width(), image.height());
    sheet.Draw(image, 1.0f, at[i].x, at[i].y);
    if (labelled) labels.Draw(sheet, sprites[i].name, at[i].x, at[i].y + image.height() + 3, Hex(0xE8ECF4));
  }
  return sheet;
}

// A nine-sliced sprite stretched to w × h: corners kept, edges and centre stretched.
Canvas NineSlice(const SpriteArt& s, int w, int h) {
  const Canvas& src = s.image;
  // Borders come as left, bottom, right, top, while rows run downward, so the vertical mapping
  // takes top as its low side.
  int left = s.border[0], bottom = s.border[1], right = s.border[2], top = s.border[3];
  // Maps a target position back to a source one. For size 100, borders of 20 and target 250: 10
  // stays 10, 240 becomes 90, and 125 becomes 20 + 105 * 60 / 210 = 50.
  auto map = [](int t, int size, int target, int lo, int hi) {
    if (t < lo) return t;
    if (t >= target - hi) return size - (target - t);
    return lo + (t - lo) * (size - lo - hi) / std::max(target - lo - hi, 1);
  };
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.at(x, y) = src.at(map(x, src.width(), w, left, right), map(y, src.height(), h, top, bottom));
  return out;
}

}  // namespace

Canvas DrawContactSheet(const SpriteList& sprites, const std::string& fontPath, std::string& warning) {
  Labeler labels;
  bool labelled = !fontPath.empty() && labels.Load(fontPath);
  if (!labelled) warning = "no readable label font at '" + fontPath + "': contact sheet drawn without names";
  SpriteList shown;
  for (const SpriteArt& s : sprites) shown.push_back({s.name, s.image, s.border});
  for (int skin = 0; skin < 6; ++skin)
    for (bool complete : {false, true})
      shown.push_back(
          {"on board: tube" + std::to_string(skin) + (complete ? " full" : ""), BoardPreview(sprites, skin, complete)});
  for (const SpriteArt& s : sprites)
    if (s.border[0] + s.border[1] + s.border[2] + s.border[3] > 0)
      shown.push_back({"sliced: " + s.name, NineSlice(s, s.image.width() * 5 / 2, s.image.height() * 3 / 2)});
  return DrawSheet(shown, labels, labelled);
}

}  // namespace sprites
