/*
 * Checks where text lines land in a box and where long text is broken. Expected values are
 * computed from the font's own metrics, so the tests hold for whatever default font is loaded.
 * Baselines are measured upwards from the bottom of the box.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

TEST(TextLayout, AlignmentPlacesTheBlock) {
  Font& font = *Font::Default();
  const float size = 20, w = 200, h = 100;
  float lw = font.MeasureWidth("Hi", size), asc = font.Ascent(size), desc = font.Descent(size);
  // Descent is negative, so a line is asc - desc high. With h = 100, asc = 16 and desc = -4, the
  // centred line spans 40 to 60 and its baseline is 60 - 16 = 44.
  struct Case {
    TextAlign align;
    float x, baseline;
  } cases[] = {
      {TextAlign::UpperLeft, 0, h - asc},
      {TextAlign::MiddleCenter, (w - lw) / 2, (h + asc - desc) / 2 - asc},
      {TextAlign::LowerRight, w - lw, -desc},
  };
  for (const Case& c : cases) {
    auto lines = TextLayout::Place(font, "Hi", size, w, h, c.align);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x, c.x, 1e-3f) << static_cast<int>(c.align);
    EXPECT_NEAR(lines[0].baseline, c.baseline, 1e-3f) << static_cast<int>(c.align);
  }
  auto two = TextLayout::Place(font, "a\nb", size, w, h, TextAlign::UpperLeft);
  ASSERT_EQ(two.size(), 2u);
  // Later lines have smaller baselines, one line height apart.
  EXPECT_NEAR(two[0].baseline - two[1].baseline, font.LineHeight(size), 1e-3f);
}

TEST(TextLayout, WrapsAtSpacesOnlyWhenTooWide) {
  Font& font = *Font::Default();
  const float size = 10;
  std::string text = "tap a bottle to pour";
  float full = font.MeasureWidth(text, size);
  struct Case {
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {full, {text}},  // exactly its preferred width: one line
      {0, {text}},     // no width: no wrapping
      {font.MeasureWidth("tap a bottle", size) + 0.1f, {"tap a bottle", "to pour"}},
      {1, {"tap", "a", "bottle", "to", "pour"}},  // words never break
  };
  for (const Case& c : cases) {
    auto got = TextLayout::Wrap(font, text, size, c.width);
    std::vector<std::string> lines(got.begin(), got.end());
    EXPECT_EQ(lines, c.lines) << c.width;
  }
}

}  // namespace
}  // namespace engine
