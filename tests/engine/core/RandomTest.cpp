/*
 * Draws many numbers from a seeded generator and compares the values seen with the exact integer
 * set or float limits expected.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::Random;

TEST(Random, IntRangeIncludesLowerAndExcludesUpperBound) {
  Random::InitState(7);
  struct Case {
    int a, b;
    std::set<int> all;
  };
  // The first bound is included and the second excluded in either direction, so (3, 0) gives 1, 2
  // and 3, while equal bounds give that one value.
  for (Case c :
       {Case{0, 3, {0, 1, 2}}, Case{-2, 1, {-2, -1, 0}}, Case{5, 6, {5}}, Case{4, 4, {4}}, Case{3, 0, {1, 2, 3}}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.a, c.b));
    EXPECT_EQ(seen, c.all) << "Range(" << c.a << ", " << c.b << ")";
  }
}

TEST(Random, FloatRangeIsInclusiveAndSeedsRepeat) {
  Random::InitState(1);
  float lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    float v = Random::Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);

  Random::InitState(42);
  int a = Random::Range(0, 1000000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
