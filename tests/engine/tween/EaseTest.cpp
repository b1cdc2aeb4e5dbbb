/*
 * Checks the easing curves at chosen times, at their ends and outside their range, and the lookup
 * between curves and names. The loops run over the enum up to Count, so a curve added before Count
 * is covered without touching them.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using engine::Ease;

namespace {

// One sample: the curve's value at time t. OutBounce at 0.2, for example, lies in the first arc,
// giving 7.5625 × 0.04 = 0.3025.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Values of the standard curves worked out by hand from their formulas.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, CurvesMatchTheirFormulasAtChosenTimes) {
  for (const EaseCase& c : kCases) {
    // The tolerance absorbs float rounding and the seven decimals of the table. Back and elastic
    // curves may leave the range 0 to 1 in between.
    EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 2e-5f) << engine::EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(engine::EaseName(ease)));
    // Ends are compared exactly, so a curve whose formula only comes close to 0 or 1 there must
    // still return the precise value.
    EXPECT_EQ(engine::Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 1), 1.0f);
    EXPECT_EQ(engine::Evaluate(ease, -2), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 3), 1.0f);
    // NaN fails every ordered comparison, so a plain clamp could let it through; it has to count
    // as the start.
    EXPECT_EQ(engine::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(EaseTest, NamesLookUpBothWaysAndUnknownNamesAreRefused) {
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    auto ease = static_cast<Ease>(i);
    // The round trip also proves that names are unique, since a shared name would come back as
    // only one of its curves.
    EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
  }
  EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
  // Lookup is case sensitive, and the end marker Count is not a curve. Failures return nullopt
  // rather than the default ease.
  EXPECT_EQ(engine::EaseFromName("outback"), std::nullopt);
  EXPECT_EQ(engine::EaseFromName(""), std::nullopt);
  EXPECT_EQ(engine::EaseFromName("Count"), std::nullopt);
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
