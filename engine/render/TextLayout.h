// Places the lines of a text inside a rectangle: splits at '\n', wraps at spaces where a line
// is wider than the rectangle, and aligns the block (upper/middle/lower, left/centre/right).
// Coordinates are the rectangle's own: origin at its lower-left corner, x right, y up.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Font;

struct TextLine {
  std::string_view text;  // a view into the laid-out string
  float x = 0;            // where the line starts
  float baseline = 0;     // height of its baseline
  float width = 0;
};

class TextLayout {
 public:
  // The lines of `text` at `fontSize` inside a `width` × `height` rectangle. A width of zero
  // or less never wraps.
  static std::vector<TextLine> Place(const Font& font, std::string_view text, float fontSize, float width, float height,
                                     TextAlign align);
  // The same lines into `out` (cleared first), whose buffer a caller keeps from frame to frame.
  static void Place(const Font& font, std::string_view text, float fontSize, float width, float height, TextAlign align,
                    std::vector<TextLine>& out);
  // The box the glyphs of `text` cover as drawn (the same placement, kerning and advances the
  // batcher uses; each glyph's outline box, without its distance field's margin), in the
  // rectangle's coordinates; empty (zero size) when nothing is drawn. Rasterises glyphs not yet
  // in the atlas.
  static Rect Ink(Font& font, std::string_view text, float fontSize, float width, float height, TextAlign align);
  // The text split into lines no wider than `width` (a single word wider than that stays whole).
  static std::vector<std::string_view> Wrap(const Font& font, std::string_view text, float fontSize, float width);
};

}  // namespace engine
