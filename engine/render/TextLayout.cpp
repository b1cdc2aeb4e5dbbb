/*
 * Breaks a text into lines and positions them, working on views into the caller's string, which
 * must outlive the results. Wrap and both Place overloads share WrapInto, which splits at newlines
 * and hands each paragraph to WrapParagraph. Ink runs Place and then walks the lines glyph by
 * glyph to find the drawn extent.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {
namespace {

std::string_view TrimTrailingSpaces(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

void WrapParagraph(const Font& font, std::string_view paragraph, float fontSize, float width,
                   std::vector<std::string_view>& out) {
  // Measured widths carry rounding; a text exactly as wide as its rectangle stays on one line.
  float limit = width + fontSize * 1e-3f;
  while (width > 0 && font.MeasureWidth(paragraph, fontSize) > limit) {
    std::size_t cut = std::string_view::npos;
    // Tries longer and longer heads and keeps the last space that fits. If seven equally wide
    // characters fit, "one two three" passes at spaces 3 and 7, so the line is "one two" and
    // "three" remains.
    for (std::size_t space = paragraph.find(' '); space != std::string_view::npos;
         space = paragraph.find(' ', space + 1)) {
      if (font.MeasureWidth(TrimTrailingSpaces(paragraph.substr(0, space)), fontSize) > limit) break;
      cut = space;
    }
    if (cut == std::string_view::npos) {  // the first word alone is too wide: it stays whole
      cut = paragraph.find(' ');
      if (cut == std::string_view::npos) break;
    }
    std::string_view head = TrimTrailingSpaces(paragraph.substr(0, cut));
    if (!head.empty()) out.push_back(head);
    // The paragraph now starts with the space at the cut, so the loop below removes at least one
    // character and wrapping makes progress even when the head was empty.
    paragraph.remove_prefix(cut);
    while (!paragraph.empty() && paragraph.front() == ' ') paragraph.remove_prefix(1);
  }
  out.push_back(paragraph);
}

// Each paragraph yields at least one line, even an empty one: "a\n\nb" gives three lines, and a
// final newline adds an empty last line. A '\r' before the newline is dropped.
void WrapInto(const Font& font, std::string_view text, float fontSize, float width,
              std::vector<std::string_view>& lines) {
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(font, paragraph, fontSize, width, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::string_view> TextLayout::Wrap(const Font& font, std::string_view text, float fontSize, float width) {
  std::vector<std::string_view> lines;
  WrapInto(font, text, fontSize, width, lines);
  return lines;
}

std::vector<TextLine> TextLayout::Place(const Font& font, std::string_view text, float fontSize, float width,
                                        float height, TextAlign align) {
  std::vector<TextLine> placed;
  Place(font, text, fontSize, width, height, align, placed);
  return placed;
}

void TextLayout::Place(const Font& font, std::string_view text, float fontSize, float width, float height,
                       TextAlign align, std::vector<TextLine>& placed) {
  placed.clear();
  // The views left here after a call may outlive their string, so the buffer is cleared before it
  // is used again.
  static thread_local std::vector<std::string_view> lines;  // kept from call to call
  lines.clear();
  WrapInto(font, text, fontSize, width, lines);
  int a = static_cast<int>(align);
  int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float lineHeight = font.LineHeight(fontSize);
  float ascent = font.Ascent(fontSize);
  // WrapInto yields at least one line even for empty text, so size() - 1 cannot wrap around.
  float block = (lines.size() - 1) * lineHeight + ascent - font.Descent(fontSize);
  // The top edge of the block, measured upwards: with height 100 and block 40 it is 100 for upper,
  // 70 for middle and 40 for lower.
  float top = row == 0 ? height : row == 1 ? (height + block) / 2 : block;
  float baseline = top - ascent;
  for (std::string_view line : lines) {
    TextLine out;
    out.text = line;
    out.width = font.MeasureWidth(line, fontSize);
    out.x = column == 0 ? 0 : column == 1 ? (width - out.width) / 2 : width - out.width;
    out.baseline = baseline;
    placed.push_back(out);
    baseline -= lineHeight;
  }
}

Rect TextLayout::Ink(Font& font, std::string_view text, float fontSize, float width, float height, TextAlign align) {
  // The field's padding converted from atlas pixels to ems, the unit of the glyph boxes.
  const float margin = static_cast<float>(Font::kSdfPadding) / Font::kAtlasPixelsPerEm;
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const TextLine& line : Place(font, text, fontSize, width, height, align)) {
    float pen = line.x;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < line.text.size();) {
      char32_t cp = NextCodepoint(line.text, pos);
      if (previous) pen += font.Kerning(previous, cp) * fontSize;
      previous = cp;
      const Glyph& g = font.GetGlyph(cp);
      // Glyphs without an atlas picture, or no larger than their margins, add nothing to the box
      // but still advance the pen.
      if (g.atlasW > 0 && g.x1 - g.x0 > 2 * margin && g.y1 - g.y0 > 2 * margin) {
        minX = std::min(minX, pen + (g.x0 + margin) * fontSize);
        maxX = std::max(maxX, pen + (g.x1 - margin) * fontSize);
        minY = std::min(minY, line.baseline + (g.y0 + margin) * fontSize);
        maxY = std::max(maxY, line.baseline + (g.y1 - margin) * fontSize);
      }
      pen += g.advance * fontSize;
    }
  }
  // The bounds are still at their infinite start values when no glyph counted.
  if (minX > maxX) return {};
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
