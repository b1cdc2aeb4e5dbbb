/*
 * Pins down the texts the game shows for durations, amounts and plain numbers. Each test walks a
 * table of inputs and expected strings or makes direct calls, with most rows placed where the
 * format changes, a unit begins or a value is negative. The functions are called statically and
 * share no state here, so the tests can run in any order.
 */
#include "game/util/FormatUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatUtil, TimeTexts) {
  struct Case {
    int64_t seconds;
    bool online;
    const char* text;
  };
  // Below an hour the text is minutes and seconds, and the online flag adds the hours. From 3600 s
  // the offline form drops the seconds: 3725 is 1 h, 2 min and 5 s, giving "01H 02M" or, online,
  // "01:02:05". From 86400 s both use days and hours, and negative times count as zero.
  const Case cases[] = {
      {0, false, "00:00"},         {59, false, "00:59"},      {59, true, "00:00:59"},   {180, false, "03:00"},
      {180, true, "00:03:00"},     {3599, false, "59:59"},    {3600, false, "01H 00M"}, {3725, false, "01H 02M"},
      {3725, true, "01:02:05"},    {86399, false, "23H 59M"}, {86400, false, "1D 0H"},  {90061, true, "1D 1H"},
      {8640000, false, "100D 0H"}, {-5, false, "00:00"},      {-5, true, "00:00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatUtil::FormatTime(c.seconds, c.online), c.text) << c.seconds << (c.online ? " online" : "");
}

TEST(FormatUtil, TimeDetailNeverShowsDays) {
  // Hours keep growing past 24: 90061 is 25 x 3600 + 61, hence "25:01:01".
  const std::pair<int64_t, const char*> cases[] = {{59, "00:00:59"},     {3725, "01:02:05"},    {90061, "25:01:01"},
                                                   {180000, "50:00:00"}, {360000, "100:00:00"}, {-1, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatUtil::FormatTimeDetail(seconds), text) << seconds;
}

TEST(FormatUtil, AmountTexts) {
  const std::pair<int64_t, const char*> detail[] = {{-7, "0"},
                                                    {0, "0"},
                                                    {999, "999"},
                                                    {1000, "1,000"},
                                                    {1234567, "1,234,567"},
                                                    {100000, "100,000"},
                                                    {INT64_MAX, "9,223,372,036,854,775,807"}};
  for (const auto& [money, text] : detail) EXPECT_EQ(FormatUtil::FormatMoneyDetail(money), text) << money;
  // One decimal is kept and the rest cut off, never rounded up: 1050 is 1.05K and becomes "1K",
  // and 999999 stays "999.9K". A zero decimal is dropped. Exactly 10^12 is still written in B.
  // Negative amounts stay unshortened, whereas the detailed form turns them into "0".
  const std::pair<int64_t, const char*> shortForm[] = {{999, "999"},
                                                       {1000, "1K"},
                                                       {1050, "1K"},
                                                       {1500, "1.5K"},
                                                       {12345, "12.3K"},
                                                       {999999, "999.9K"},
                                                       {1234567, "1.2M"},
                                                       {2500000000, "2.5B"},
                                                       {1000000000000, "1000B"},
                                                       {123456789012345, "123.4T"},
                                                       {-7, "-7"},
                                                       {-123456, "-123456"},
                                                       {INT64_MAX, "9223372T"}};
  for (const auto& [money, text] : shortForm) EXPECT_EQ(FormatUtil::FormatMoney(money), text) << money;
  // High scores switch from the grouped form to the short one between 9999 and 10000.
  EXPECT_EQ(FormatUtil::FormatHighScore(9999), "9,999");
  EXPECT_EQ(FormatUtil::FormatHighScore(10000), "10K");
}

TEST(FormatUtil, Floor2KeepsOneDecimalRoundedDown) {
  EXPECT_EQ(FormatUtil::Floor2(1.25f), 1.2f);
  // Rounds towards minus infinity, not towards zero: -0.05 x 10 is -0.5, which goes down to -1 and
  // gives -0.1.
  EXPECT_EQ(FormatUtil::Floor2(-0.05f), -0.1f);
  EXPECT_EQ(FormatUtil::Floor2(3.0f), 3.0f);
}

TEST(FormatUtil, PlainDecimalHasNoExponent) {
  // Very large and very small values are included because default float formatting would turn to
  // an exponent for them.
  const std::pair<float, const char*> cases[] = {{1000.0f, "1000"},       {1e9f, "1000000000"},      {12.3f, "12.3"},
                                                 {0.000015f, "0.000015"}, {-2.5e-7f, "-0.00000025"}, {0.0f, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatUtil::PlainDecimal(value), text) << text;
}

}  // namespace
