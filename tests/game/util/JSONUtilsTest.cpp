/*
 * Turns parsed JSON into int and string vectors and checks the conversion of each element; the
 * non-array values and the empty array give an empty vector.
 */
#include "game/util/JSONUtils.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

TEST(JSONUtils, ArraysToTypedArrays) {
  EXPECT_EQ(JSONUtils::ToIntArray(json::parse("[3, -1, 0, 11]")), (std::vector<int>{3, -1, 0, 11}));
  // 2.9 truncates to 2, " 8" still parses, "x" gives 0, and numbers beyond int clamp to its
  // limits.
  EXPECT_EQ(
      JSONUtils::ToIntArray(json::parse(R"([2.9, "7", " 8", "x", true, null, 1e20, -1e20, 18446744073709551615])")),
      (std::vector<int>{2, 7, 8, 0, 1, 0, INT_MAX, INT_MIN, INT_MAX}));
  EXPECT_EQ(JSONUtils::ToStrArray(json::parse(R"(["a", "", 5, 1.5, false, null, [1]])")),
            (std::vector<std::string>{"a", "", "5", "1.5", "false", "", "[1]"}));
  for (const char* notArray : {"[]", "{}", "5", "\"text\"", "null"}) {
    EXPECT_TRUE(JSONUtils::ToIntArray(json::parse(notArray)).empty()) << notArray;
    EXPECT_TRUE(JSONUtils::ToStrArray(json::parse(notArray)).empty()) << notArray;
  }
}

}  // namespace
