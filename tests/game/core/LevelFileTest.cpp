/*
 * Checks the translation between level text and LevelInfo in both directions. The text lists four
 * ids per bottle from the top slot down, with 0 for empty and colours from 1 to 12; in memory the
 * slots run from the bottom up, with -1 for empty and colours from 0 to 11. Parse has to refuse
 * what breaks these rules and give a reason, and Write has to produce text that Parse turns back
 * into the same bottles.
 */
#include "game/levels/LevelFile.h"

#include <gtest/gtest.h>

namespace {

using Bottles = std::vector<std::array<int, 4>>;

// The first group 1,2,1,2 is reversed and lowered by one, which gives {1, 0, 1, 0}.
TEST(LevelFileTest, ReadsGroupsTopSlotFirstAndCountsColours) {
  auto level = LevelFile::Parse(R"({"ids":[1,2,1,2,2,1,2,1,0,0,0,0]})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->NumBottle, 3);
  EXPECT_EQ(level->NumColor, 2);
  EXPECT_EQ(level->BlankBottle, 1);
  EXPECT_EQ(level->ColorsData, (Bottles{{1, 0, 1, 0}, {0, 1, 0, 1}, {-1, -1, -1, -1}}));
}

TEST(LevelFileTest, GroupsAndNumericTexts) {
  struct Case {
    const char* text;
    Bottles bottles;
  };
  // Whole numbers may come as text, with spaces or a plus sign, or as 3.0; each becomes the same
  // id as the plain integer.
  const Case cases[] = {
      {R"({"ids":[0,0,3,5]})", {{4, 2, -1, -1}}},
      {R"({"ids":[0,0,0,0]})", {{-1, -1, -1, -1}}},
      {R"({"ids":["0","0"," 0 ","12"]})", {{11, -1, -1, -1}}},
      {R"({"ids":["0","+3",3.0,"12"]})", {{11, 2, 2, -1}}},
      {R"({"other":1,"ids":[4,4,4,4]})", {{3, 3, 3, 3}}},
  };
  for (const auto& c : cases) {
    std::string error;
    auto level = LevelFile::Parse(c.text, &error);
    ASSERT_TRUE(level) << c.text << ": " << error;
    EXPECT_EQ(level->ColorsData, c.bottles) << c.text;
  }
}

TEST(LevelFileTest, ColoursThatDoNotComeInFoursStillCount) {
  auto level = LevelFile::Parse(R"({"ids":[1,1,1,2,0,0,0,0]})");
  ASSERT_TRUE(level);
  // Colours are counted by distinct id, whatever their number of units. The blank count fits
  // bottles minus colours, 2 - 2 = 0, although the second group is empty.
  EXPECT_EQ(level->NumColor, 2);
  EXPECT_EQ(level->BlankBottle, 0);
}

TEST(LevelFileTest, RefusesMalformedFilesWithAReason) {
  // Each text is paired with a part of its expected reason, so a refusal on the wrong ground fails
  // too. -1 is refused although it means empty in memory, because the file writes empty as 0.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not JSON"},
      {"{\"ids\":[1,2", "not JSON"},
      {"[1,2,3,4]", "not a JSON object"},
      {R"({"id":[1,1,1,1]})", "no \"ids\""},
      {R"({"ids":"1111"})", "not an array"},
      {R"({"ids":[]})", "empty"},
      {R"({"ids":[1,1,1]})", "not a multiple of 4"},
      {R"({"ids":[13,0,0,0]})", "outside 0 to 12"},
      {R"({"ids":[-1,0,0,0]})", "outside 0 to 12"},
      {R"({"ids":[99999999999999999999,0,0,0]})", "outside 0 to 12"},
      {R"({"ids":[1.5,0,0,0]})", "not a decimal integer"},
      {R"({"ids":["x",0,0,0]})", "not a decimal integer"},
      {R"({"ids":[null,0,0,0]})", "not a decimal integer"},
      {R"({"ids":[[1],0,0,0]})", "not a decimal integer"},
      // A unit above an empty slot would break every bottle query.
      {R"({"ids":[1,0,1,1]})", "empty slot below a unit"},
      {R"({"ids":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
                  0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})",
       "more than 15"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(LevelFile::Parse(text, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
  }
}

TEST(LevelFileTest, WriteIsTheInverseOfParse) {
  LevelInfo level;
  level.NumBottle = 3;
  // The first bottle turns into 0,6,12,1: the empty top slot comes first, then each colour raised
  // by one.
  level.ColorsData = {{0, 11, 5, -1}, {5, 5, 0, 11}, {-1, -1, -1, -1}};
  std::string text = LevelFile::Write(level);
  EXPECT_EQ(text, R"({"ids":[0,6,12,1,12,1,6,6,0,0,0,0]})");
  auto back = LevelFile::Parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ColorsData, level.ColorsData);
}

}  // namespace
