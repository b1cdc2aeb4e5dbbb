/*
 * Checks the conversion between numbers and text, and the lookup of resources by relative path.
 */
#include <gtest/gtest.h>

#include "engine/core/FloatText.h"
#include "engine/core/Resources.h"

TEST(FloatText, ShortestRoundTripWithADot) {
  struct Case {
    float v;
    const char* text;
  };
  // Text has just enough digits to give the same float back: a third needs 0.33333334, while 0.1
  // needs one digit.
  for (Case c : {Case{0.0f, "0"}, Case{1.0f, "1"}, Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"},
                 Case{1.0f / 3.0f, "0.33333334"}, Case{45.0f, "45"}, Case{1e-7f, "1e-07"}})
    EXPECT_EQ(engine::FloatToText(c.v), c.text);
  EXPECT_EQ(engine::DoubleToText(0.1), "0.1");
  EXPECT_EQ(engine::ParseNumber("30.5"), 30.5);
  EXPECT_EQ(engine::ParseNumber("-4"), -4);
  // The whole string must be a finite number, without spaces or trailing characters.
  for (const char* bad : {"", "1x", " 1", "nan", "inf", "1 2"}) EXPECT_FALSE(engine::ParseNumber(bad)) << bad;
}

TEST(Resources, PathsAreRelativeAndMissingResourcesAreEmpty) {
  for (const char* bad : {"", "/etc/passwd", "../x", "a/../../b", "a\\b"})
    EXPECT_FALSE(engine::Resources::IsSafePath(bad)) << bad;
  EXPECT_TRUE(engine::Resources::IsSafePath("Levels/Lv_12"));
  EXPECT_FALSE(engine::Resources::LoadText("../../etc/passwd"));
  EXPECT_FALSE(engine::Resources::LoadText("Nope/none"));
  engine::Resources::Override("Test/x", std::string("{}"));
  EXPECT_EQ(engine::Resources::LoadText("Test/x"), "{}");
  engine::Resources::Override("Test/x", std::nullopt);
  EXPECT_FALSE(engine::Resources::LoadText("Test/x"));
  // Overrides are shared by the whole process, so they are removed before other tests load
  // resources.
  engine::Resources::ClearOverrides();
}
