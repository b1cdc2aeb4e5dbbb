/*
 * Checks which texts convert to an integer or a boolean and which are refused, using tables run
 * through the static parsers, where an empty optional means refused. The last test goes through
 * ConfigValue objects to separate a missing value from an empty text.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <gtest/gtest.h>

using sdk::ConfigValue;

TEST(ConfigValue, IntegerTextTable) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // Blanks around the number and a leading plus are accepted. Both ends of the 64-bit range parse,
  // while one step past either end gives nothing rather than a clamped number.
  const Case cases[] = {
      {"30", 30},
      {"30.5", std::nullopt},
      {"0", 0},
      {"-5", -5},
      {"+7", 7},
      {" 45\t", 45},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1,000", std::nullopt},
      {"12a", std::nullopt},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ConfigValue::ParseLong(c.text), c.value) << '"' << c.text << '"';
}

TEST(ConfigValue, BooleanTextTable) {
  struct Case {
    const char* text;
    std::optional<bool> value;
  };
  // Letter case does not matter, but blanks are not trimmed as they are for integers. Empty text
  // means false here, not refused.
  const Case cases[] = {
      {"OFF", false},
      {"Yes", true},
      {"maybe", std::nullopt},
      {"1", true},
      {"true", true},
      {"T", true},
      {"y", true},
      {"on", true},
      {"0", false},
      {"FALSE", false},
      {"f", false},
      {"No", false},
      {"n", false},
      {"", false},
      {" true", std::nullopt},
      {"2", std::nullopt},
      {"yes!", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ConfigValue::ParseBoolean(c.text), c.value) << '"' << c.text << '"';
}

TEST(ConfigValue, AKeyTheServiceDoesNotHoldConvertsToNothing) {
  ConfigValue missing;
  EXPECT_FALSE(missing.exists());
  EXPECT_FALSE(missing.LongValue());
  EXPECT_FALSE(missing.BooleanValue()) << "not the false an empty text would give";
  EXPECT_EQ(ConfigValue("").BooleanValue(), false);
  EXPECT_EQ(ConfigValue("2.5").DoubleValue(), 2.5);
}
