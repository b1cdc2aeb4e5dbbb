/*
 * Pins exact results of small helpers for angles, numbers, curves, time texts, shuffling, UTF-16
 * bytes and friend lists, with stress on their edges: empty lists, zero vectors, overflow,
 * malformed text and NaN. The tests are independent of one another and mostly call a helper
 * directly on literal values. The text width test alone needs a running engine, so it boots the
 * game and resets the engine at its end.
 */
#include "game/boot/Boot.h"
#include "game/util/Utilss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Utilss, Angles) {
  struct Case {
    Vector2 p, q;
    float signedAngle, unsignedAngle;
  };
  // The signed angle is the clockwise turn from p to q: (2, 2) lies at 45 degrees and (0, 3) at
  // 90, a turn of 45 the other way, hence 315. A zero vector gives 0 for both angles.
  const Case cases[] = {
      {{1, 0}, {0, 1}, 270, 90}, {{0, 1}, {1, 0}, 90, 90},    {{1, 0}, {1, 0}, 0, 0},
      {{0, 0}, {1, 0}, 0, 0},    {{1, 0}, {-1, 0}, 180, 180}, {{2, 2}, {0, 3}, 315, 45},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Utilss::AngleBetweenVectors(c.p, c.q), c.signedAngle, 1e-3) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(Utilss::AngleBetweenVectorsNegative(c.p, c.q), c.unsignedAngle, 1e-3);
  }
  EXPECT_NEAR(Utilss::SinDeg(30), 0.5f, 1e-6);
  EXPECT_NEAR(Utilss::CosDeg(60), 0.5f, 1e-6);
  // A positive angle turns clockwise, taking +x to -y, and leaves z alone.
  Vector3 turned = Utilss::RotateVector({1, 0, 7}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, -1, 1e-6);
  EXPECT_EQ(turned.z, 7);
}

TEST(Utilss, SolveQuadratic) {
  // The larger root comes first: (3 + 1) / 2 = 2, then (3 - 1) / 2 = 1.
  EXPECT_EQ(Utilss::SolveQuadratic(1, -3, 2), (std::vector<double>{2, 1}));
  EXPECT_EQ(Utilss::SolveQuadratic(1, 2, 1), (std::vector<double>{-1}));
  // A negative discriminant yields the single value 90, not an empty list, so the list's size does
  // not tell this case from a double root.
  EXPECT_EQ(Utilss::SolveQuadratic(1, 0, 1), (std::vector<double>{90}));
}

TEST(Utilss, SmallNumberHelpers) {
  EXPECT_EQ(Utilss::GetPercentageRemaining(1, 3), 33);
  // -33.3 drops its fraction towards zero; flooring would give -34.
  EXPECT_EQ(Utilss::GetPercentageRemaining(-1, 3), -33);
  EXPECT_EQ(Utilss::GetPercentageRemaining(5, 0), 0) << "no division by zero";
  EXPECT_EQ(Utilss::GetPercentageRemaining(INT_MAX, 1), INT_MAX) << "saturates";
  EXPECT_TRUE(Utilss::IsInRange(3, 3, 5));
  EXPECT_TRUE(Utilss::IsInRange(5, 3, 5));
  EXPECT_FALSE(Utilss::IsInRange(6, 3, 5));
  // The tolerance lies between 0.000005 and 0.0001 at this magnitude.
  EXPECT_TRUE(Utilss::RoughlyEqual(1.0f, 1.000005f));
  EXPECT_FALSE(Utilss::RoughlyEqual(1.0f, 1.0001f));
  // This counts digits after the first, not trailing zeros: 99 gives 1 and the ten digits of
  // INT_MAX give 9. A negative number gives 0.
  for (auto [n, zeros] : std::vector<std::pair<int, int>>{{9, 0}, {10, 1}, {99, 1}, {1000, 3}, {-50, 0}, {INT_MAX, 9}})
    EXPECT_EQ(Utilss::GetTotalZero(n), zeros) << n;
  // The differing z values have no say; the side is decided in the xy plane.
  EXPECT_TRUE(Utilss::isLeft({0, 0, 5}, {1, 0, 0}, {0, 1, -3}));
  EXPECT_FALSE(Utilss::isLeft({0, 0}, {1, 0}, {0, -1}));
  EXPECT_EQ(Utilss::GetMax({}), 0);
  // An all-negative list shows that the 0 for an empty list is not used as a starting maximum.
  EXPECT_EQ(Utilss::GetMax({-3, -1, -2}), -1);
  EXPECT_EQ(Utilss::GetMin({4, 2, 9}), 2);
  // The path stays open: 5 + 4 = 9, without the 3 back to the start.
  EXPECT_EQ(Utilss::CountLength({{0, 0}, {3, 4}, {3, 0}}), 9);
  EXPECT_EQ(Utilss::CountLength({{1, 1}}), 0);
  EXPECT_EQ(Utilss::GetColor(255, 0, 51), (engine::Color{1, 0, 0.2f, 1}));
  EXPECT_EQ(Utilss::PerpendicularClockwise({1, 2}), (Vector2{-2, 1}));
  EXPECT_EQ(Utilss::PerpendicularCounterClockwise({1, 2}), (Vector2{2, -1}));
}

TEST(Utilss, ClampCameraKeepsXNearAndYBelowTheCamera) {
  // x is held within 5 of the camera and y to at most 9 above it, with no lower limit; z passes
  // through. Here 7 becomes 5 and 12 becomes 9.
  EXPECT_EQ(Utilss::ClampCamera({7, 12, 3}, {0, 0, -10}), (Vector3{5, 9, 3}));
  EXPECT_EQ(Utilss::ClampCamera({-7, -50, 3}, {0, 0, -10}), (Vector3{-5, -50, 3}));
  EXPECT_EQ(Utilss::ClampCamera({1, 1, 0}, {10, 10, 0}), (Vector3{5, 1, 0}));
}

TEST(Utilss, BezierLength) {
  EXPECT_FLOAT_EQ(Utilss::bezLength3({{0, 0}, {10, 0}, {20, 0}, {30, 0}}), 30) << "straight: no halving";
  // A quarter-circle-like arc: the answer lies between the chord and the control polygon.
  float arc = Utilss::bezLength3({{0, 0}, {0, 55.2f}, {44.8f, 100}, {100, 100}});
  EXPECT_GT(arc, 141.4f);
  EXPECT_LT(arc, 255.2f);
  // A true quarter circle of radius 100 measures 50 pi, about 157.08.
  EXPECT_NEAR(arc, 157.1f, 1.0f);
  EXPECT_EQ(Utilss::bezLength3({{0, 0}, {1, 1}}), 0) << "fewer than four points";
  EXPECT_TRUE(std::isnan(Utilss::bezLength3({{0, 0}, {NAN, 0}, {1, 1}, {2, 2}})));
  // Neighbouring floats near 1e12 are 65536 apart, so halving that stopped only at a small fixed
  // error might never end here.
  float huge = Utilss::bezLength3({{0, 0}, {0, 1e12f}, {1e12f, 1e12f}, {1e12f, 0}});
  EXPECT_TRUE(std::isfinite(huge) && huge > 2e12f && huge < 3e12f) << "a huge curve ends after bounded halving";
}

TEST(Utilss, TimeAndCoolDownTexts) {
  // The part before the colon is the whole time in minutes, fraction included, and the part after
  // it the remaining seconds: 150 / 60 = 2.5 and 150 % 60 = 30. A negative time keeps its sign in
  // both.
  EXPECT_EQ(Utilss::GetTimeStringFromSecond(150), "2.5:30");
  EXPECT_EQ(Utilss::GetTimeStringFromSecond(59), "0.9833333333333333:59");
  EXPECT_EQ(Utilss::GetTimeStringFromSecond(-90), "-1.5:-30");
  EXPECT_EQ(Utilss::GetTimeStringFromSecond(6e16), "1000000000000000:0") << "no exponent";
  struct Case {
    double seconds;
    const char *coolDown, *coolDown2;
  };
  // Days appear from 86400 seconds on, and fractions of a second are dropped. Negative times count
  // as 0 and huge ones as INT_MAX seconds, which is 24855 days, 3 hours, 14 minutes and 7 seconds.
  const Case cases[] = {
      {59, "00H:00M:59S", "00:00:59"},
      {3725, "01H:02M:05S", "01:02:05"},
      {86399, "23H:59M:59S", "23:59:59"},
      {86400, "1D:00H:00M:00S", "1:00:00:00"},
      {90061.9, "1D:01H:01M:01S", "1:01:01:01"},
      {-5, "00H:00M:00S", "00:00:00"},
      {1e300, "24855D:03H:14M:07S", "24855:03:14:07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utilss::GetTextCoolDown(c.seconds), c.coolDown) << c.seconds;
    EXPECT_EQ(Utilss::GetTextCoolDown2(c.seconds), c.coolDown2) << c.seconds;
  }
}

TEST(Utilss, TrimAndRemove) {
  // The first and last characters go whatever they are, quotes or not, as "ab" shows.
  EXPECT_EQ(Utilss::TrimString("\"name\""), "name");
  EXPECT_EQ(Utilss::TrimString("ab"), "");
  EXPECT_EQ(Utilss::TrimString("a"), "") << "too short: empty, not a crash";
  std::vector<char> abc{'a', 'b', 'c'};
  EXPECT_EQ(Utilss::RemoveItemFromArray(abc, 0), (std::vector<char>{'b', 'c'}));
  EXPECT_EQ(Utilss::RemoveItemFromArray(abc, 2), (std::vector<char>{'a', 'b'}));
  // An index outside the array returns the elements unchanged.
  EXPECT_EQ(Utilss::RemoveItemFromArray(abc, 3), abc);
  EXPECT_EQ(Utilss::RemoveItemFromArray(abc, -1), abc);
}

TEST(Utilss, ShuffleKeepsTheElements) {
  std::vector<int> list(50);
  for (int i = 0; i < 50; ++i) list[i] = i;
  auto shuffled = list;
  Utilss::Shuffle(shuffled);
  // A fair shuffle leaves 50 elements in order once in 50! times, so this check does not fail by
  // chance.
  EXPECT_NE(shuffled, list);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, list);
  // vector<bool> hands out proxies instead of bool references, so swapping its elements needs its
  // own check.
  std::vector<bool> flags{true, false, false};
  Utilss::Shuffle(flags);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
  std::vector<int> one{7}, none;
  Utilss::Shuffle(one);
  Utilss::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Utilss, BytesAreUtf16LowByteFirst) {
  EXPECT_EQ(Utilss::GetBytes("Ab"), (std::vector<std::uint8_t>{'A', 0, 'b', 0}));
  EXPECT_EQ(Utilss::GetBytes("\xC3\xA9"), (std::vector<std::uint8_t>{0xE9, 0}));
  // U+1F600 becomes the surrogate pair D83D DE00, each unit stored low byte first.
  EXPECT_EQ(Utilss::GetBytes("\xF0\x9F\x98\x80"), (std::vector<std::uint8_t>{0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(Utilss::GetString({'h', 0, 'i', 0}), "hi");
  EXPECT_EQ(Utilss::GetString({0x00, 0xD8, 'x', 0}), "\xEF\xBF\xBDx") << "lone surrogate";
  EXPECT_EQ(Utilss::GetString({'x', 0, 'y'}), "x\xEF\xBF\xBD") << "odd byte count";
}

TEST(Utilss, GetStringInvertsGetBytesForEveryString) {
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    // Random bytes are mostly invalid UTF-8, so GetBytes must keep malformed input recoverable
    // instead of replacing it. The fixed seed makes a failure repeatable.
    std::string text(random() % 24, '\0');
    for (char& c : text) c = static_cast<char>(random());
    ASSERT_EQ(Utilss::GetString(Utilss::GetBytes(text)), text) << round;
  }
  // An encoded surrogate, an overlong zero and a value past U+10FFFF look well formed byte by
  // byte, yet must also come back unchanged.
  for (std::string text : {std::string("\xED\xA0\x80"), std::string("\xC0\x80"), std::string("\xF4\x90\x80\x80"),
                           std::string("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80")})
    EXPECT_EQ(Utilss::GetString(Utilss::GetBytes(text)), text);
}

TEST(Utilss, FriendListsFromGraphReplies) {
  auto names = [](const std::vector<nlohmann::ordered_json>& friends) {
    std::vector<std::string> out;
    for (auto& f : friends) out.push_back(f.value("name", "?"));
    return out;
  };
  // Invitable friends come first although the reply lists them last.
  EXPECT_EQ(names(Utilss::DeserializeJSONFriends(
                R"({"friends":{"data":[{"name":"C"}]},"invitable_friends":{"data":[{"name":"A"},{"name":"B"}]}})")),
            (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(names(Utilss::DeserializeJSONFriends(R"({"friends":{"data":[{"name":"C","id":"1"}]}})")),
            (std::vector<std::string>{"C"}));
  // The deeply nested array must be turned down without exhausting the stack.
  for (std::string bad : std::vector<std::string>{
           "", "not json", "[1,2]", R"({"other":1})", R"({"friends":{"data":5}})", R"({"friends":[1]})",
           R"({"invitable_friends":{"data":"x"}})", std::string(100000, '[') + std::string(100000, ']')})
    EXPECT_TRUE(Utilss::DeserializeJSONFriends(bad).empty()) << bad.substr(0, 40);
}

TEST(Utilss, CalculateTextSizeMeasuresWithTheLabelsFont) {
  Boot({.seed = 1, .sound = false, .firstScene = ""});
  auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::ui::Text>();
  label->SetFontSize(40);
  float wide = Utilss::CalculateTextSize("WWWW", label);
  EXPECT_EQ(wide, engine::ui::Text::PreferredWidth("WWWW", 40));
  EXPECT_GT(wide, Utilss::CalculateTextSize("ii", label));
  EXPECT_EQ(Utilss::CalculateTextSize("", label), 0);
  EXPECT_EQ(Utilss::CalculateTextSize("abc", nullptr), 0);
  engine::Engine::Reset();
}

}  // namespace
