#include "game/core/LiquidGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/GlassShape.h"

namespace {

using liquid::Polygon;

// A 10 × 20 box turned by 30 degrees about the origin.
Polygon TurnedBox() {
  const float a = 30 * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  Polygon box{{0, 0}, {10, 0}, {10, 20}, {0, 20}};
  for (auto& p : box) p = {c * p.x - s * p.y, s * p.x + c * p.y};
  return box;
}

TEST(LiquidGeometry, AreaBelowALevelAndItsInverse) {
  const Polygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_FLOAT_EQ(liquid::Area(square), 16);
  EXPECT_FLOAT_EQ(liquid::AreaBelow(square, 1), 4);
  EXPECT_FLOAT_EQ(liquid::AreaBelow(square, -1), 0);
  EXPECT_FLOAT_EQ(liquid::AreaBelow(square, 9), 16);
  EXPECT_NEAR(liquid::Area(liquid::Slab(square, 1, 3)), 8, 1e-4);
  // A turned box: whatever the share asked for, the level found holds exactly that much.
  const Polygon box = TurnedBox();
  for (float share : {0.05f, 0.25f, 0.5f, 0.9f}) {
    const float level = liquid::LevelHolding(box, share * 200);
    EXPECT_NEAR(liquid::AreaBelow(box, level), share * 200, 0.05f) << share;
    EXPECT_NEAR(liquid::Area(liquid::Below(box, level)), share * 200, 0.05f) << share;
  }
  EXPECT_FLOAT_EQ(liquid::LevelHolding(box, 0), liquid::Lowest(box));
  EXPECT_FLOAT_EQ(liquid::LevelHolding(box, 500), liquid::Highest(box));
}

// A 10 × 20 glass open at the top (its outline closes across the mouth), tipped: below a tilt of
// atan(2) it holds 200 − 50 tan θ below its lip, and the tilt that holds an area is found again.
TEST(LiquidGeometry, ATippedGlassHoldsWhatIsBelowItsLip) {
  const Polygon glass{{10, 20}, {10, 0}, {0, 0}, {0, 20}};
  EXPECT_FLOAT_EQ(liquid::Lip(glass).x, 10) << "a level mouth pours from its right end";
  EXPECT_FLOAT_EQ(liquid::HeldBelowLip(glass), 200);
  for (float degrees : {-50.0f, -30.0f, 10.0f, 30.0f, 60.0f}) {
    const float held = 200 - 50 * std::tan(std::fabs(degrees) * 3.14159265f / 180);
    const Polygon tipped = liquid::Turned(glass, degrees);
    EXPECT_NEAR(liquid::Lip(tipped).y, liquid::Lowest(liquid::Polygon{tipped.front(), tipped.back()}), 1e-4f);
    EXPECT_NEAR(liquid::HeldBelowLip(tipped), held, 0.05f) << degrees;
    const float to = degrees > 0 ? 90.0f : -90.0f;
    EXPECT_NEAR(liquid::TiltHolding(glass, held, 0, to), degrees, 0.01f) << degrees;
  }
  EXPECT_FLOAT_EQ(liquid::TiltHolding(glass, 250, 5, 90), 5) << "already holds less: no further";
  EXPECT_FLOAT_EQ(liquid::TiltHolding(glass, 10, 5, 40), 40) << "still holds more at the furthest tilt";
}

TEST(LiquidGeometry, CrossingAndContainment) {
  const Polygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  float left = 0, right = 0;
  ASSERT_TRUE(liquid::Crossing(square, 2, left, right));
  EXPECT_FLOAT_EQ(left, 0);
  EXPECT_FLOAT_EQ(right, 4);
  EXPECT_FALSE(liquid::Crossing(square, 5, left, right));
  EXPECT_TRUE(liquid::Contains(square, {1, 1}));
  EXPECT_FALSE(liquid::Contains(square, {5, 1}));
  EXPECT_FLOAT_EQ(liquid::DistanceToEdges(square, {5, 1}), 1);
}

// Every skin's inside closes across its mouth, has room above four units, and is one simple shape.
TEST(LiquidGeometry, EverySkinOutlineClosesAcrossItsMouth) {
  for (int skin = 0; skin < glass::kSkins; ++skin) {
    const auto outline = glass::Outline(skin);
    ASSERT_GE(outline.size(), 6u) << skin;
    EXPECT_FLOAT_EQ(outline.front().y, glass::kMouth) << skin;
    EXPECT_FLOAT_EQ(outline.back().y, glass::kMouth) << skin;
    EXPECT_FLOAT_EQ(outline.front().x + outline.back().x, 2 * glass::kCentreX) << skin << ": the mouth is centred";
    Polygon polygon;
    for (auto p : outline) {
      EXPECT_GE(p.y, glass::kMouth) << skin;
      EXPECT_LE(p.y, glass::kBottom) << skin;
      polygon.push_back({p.x, -p.y});
    }
    const float level = liquid::LevelHolding(polygon, liquid::Area(polygon) * glass::kFullShare);
    EXPECT_LT(level, -glass::kMouth - 20) << skin << ": four units leave headroom under the mouth";
  }
}

}  // namespace
