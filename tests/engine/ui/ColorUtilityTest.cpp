/*
 * Checks the parsing of HTML colour text and the formatting of colours back to hex, including
 * short forms, names, refused text and values out of range.
 */
#include <gtest/gtest.h>

#include "engine/ui/ColorUtility.h"

namespace {

using engine::Color;
using engine::ui::ColorUtility;

struct ColorCase {
  const char* text;
  bool ok;
  Color color;
};

TEST(ColorUtilityTest, ParsesHexFormsAndNames) {
  // In the short forms each digit stands for itself doubled, so 8 becomes 0x88. Names ignore case,
  // while hex needs its leading # and allows no trailing space.
  const ColorCase cases[] = {
      {"#f25297", true, {0xf2 / 255.0f, 0x52 / 255.0f, 0x97 / 255.0f, 1}},
      {"#FAD649", true, {0xfa / 255.0f, 0xd6 / 255.0f, 0x49 / 255.0f, 1}},
      {"#ff000080", true, {1, 0, 0, 0x80 / 255.0f}},
      {"#0f8", true, {0, 1, 0x88 / 255.0f, 1}},
      {"#0f84", true, {0, 1, 0x88 / 255.0f, 0x44 / 255.0f}},
      {"red", true, {1, 0, 0, 1}},
      {"Grey", true, {0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1}},
      {"", false, {}},
      {"#", false, {}},
      {"#12345", false, {}},
      {"#gg0000", false, {}},
      {"f25297", false, {}},
      {"#f25297 ", false, {}},
      {"reddish", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Odd start values show that refused text leaves the output untouched.
    Color out{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok);
    Color expected = c.ok ? c.color : Color{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_FLOAT_EQ(out.r, expected.r);
    EXPECT_FLOAT_EQ(out.g, expected.g);
    EXPECT_FLOAT_EQ(out.b, expected.b);
    EXPECT_FLOAT_EQ(out.a, expected.a);
  }
}

TEST(ColorUtilityTest, HexTextRoundTrips) {
  Color c;
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#6C67D8", c));
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c), "6C67D8");
  // Channels are clamped to 0 and 1 and then rounded: 0.5 * 255 = 127.5 becomes 128, which is 80
  // in hex.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2, -1, 0.5f, 1}), "FF0080FF");
}

}  // namespace
