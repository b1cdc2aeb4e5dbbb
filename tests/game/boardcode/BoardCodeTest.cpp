// Board codes: every packaged level and a hundred daily boards come back from their codes as they
// were; one character changed, a text that is not a code, a code of a newer game or of a board
// that is no board is refused with its reason; an unwinnable board's code does not open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/boardcode/BoardCode.h"
#include "game/core/DailyBoard.h"
#include "game/levels/LevelFile.h"

namespace {

using Problem = BoardCode::Problem;

// The parse result is handed on unchecked. The loop over the pack asserts it, so that a level that
// does not load is reported by its number.
std::optional<LevelInfo> PackLevel(int number) {
  std::ifstream file(std::string(TINDALO_ASSET_DIR) + "/Levels/Lv_" + std::to_string(number) + ".json");
  std::stringstream text;
  text << file.rdbuf();
  return LevelFile::Parse(text.str());
}

// Writing the read level again must give the same code, so a board has one spelling. The fatal
// assertions leave just this helper, so a caller's loop goes on to its next board.
void ExpectRoundTrip(const LevelInfo& level, const std::string& what) {
  const std::string code = BoardCode::Write(level);
  ASSERT_FALSE(code.empty()) << what;
  EXPECT_LE(code.size(), 47u) << what;
  BoardCode::Result read = BoardCode::Read(code);
  ASSERT_TRUE(read.level) << what << ": " << BoardCode::ProblemKey(read.problem);
  EXPECT_EQ(read.level->ColorsData, level.ColorsData) << what;
  EXPECT_EQ(read.level->NumBottle, level.NumBottle) << what;
  EXPECT_EQ(read.level->NumColor, level.NumColor) << what;
  EXPECT_EQ(BoardCode::Write(*read.level), code) << what;
}

TEST(BoardCodeTest, EveryPackLevelComesBackFromItsCode) {
  for (int number = 1; number <= 999; ++number) {
    std::optional<LevelInfo> level = PackLevel(number);
    ASSERT_TRUE(level) << "Lv_" << number;
    ExpectRoundTrip(*level, "Lv_" + std::to_string(number));
  }
}

TEST(BoardCodeTest, AHundredDailyBoardsComeBackFromTheirCodes) {
  const CalendarDate first = *CalendarDate::Parse("2027-01-01");
  // With three bands a day, 34 days offer 102 boards. The index day * 3 + band stops at 99, which
  // is day 33 with band 0, and the last two are skipped.
  for (int day = 0; day < 34; ++day)
    for (int band = 0; band < static_cast<int>(DailyBoard::BANDS.size()); ++band)
      if (day * 3 + band < 100)
        ExpectRoundTrip(DailyBoard::For(first.AddDays(day), band).level, first.AddDays(day).Text());
}

TEST(BoardCodeTest, AnyOneCharacterChangedIsRefused) {
  const std::string code = BoardCode::Write(*PackLevel(42));
  // The 32 characters leave out I, L, O and U. Each position is therefore tried with the 31
  // others.
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (std::size_t at = 0; at < code.size(); ++at)
    for (char c : alphabet) {
      // Putting the same character back would leave a valid code, which must not be expected to
      // fail.
      if (c == code[at]) continue;
      std::string changed = code;
      changed[at] = c;
      BoardCode::Result read = BoardCode::Read(changed);
      EXPECT_FALSE(read.level) << changed;
      EXPECT_EQ(read.problem, Problem::Damaged) << changed;
    }
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(BoardCode::Read("  " + lower + "\n").level) << "case and the spaces around do not matter";
  // The next to last character is dropped and the last one, the check character, stays in place.
  // The refusal thus comes from the lost payload character and not from a missing check.
  std::string shorter = code.substr(0, code.size() - 2) + code.back();
  EXPECT_FALSE(BoardCode::Read(shorter).level) << "a character missing";
}

TEST(BoardCodeTest, TextsThatHoldNoPlayableBoardAreRefusedWithTheirReason) {
  // Write does not judge the board, so codes can be made here for boards that Read has to refuse.
  auto codeOf = [](std::vector<std::array<int, 4>> bottles) {
    LevelInfo level;
    level.NumBottle = static_cast<int>(bottles.size());
    level.ColorsData = std::move(bottles);
    return BoardCode::Write(level);
  };
  // A newer version: the same payload behind version 2, with its own check character.
  std::string newer = codeOf({{0, 1, 0, 1}, {1, 0, 1, 0}, {-1, -1, -1, -1}});
  // Changing the version alone would break the check and be reported as Damaged. The loop below
  // tries the alphabet in the last place until the check fits, so that the version is what gets
  // refused.
  newer[0] = '2';
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (char c : alphabet) {
    newer.back() = c;
    if (BoardCode::Read(newer).problem != Problem::Damaged) break;
  }
  const struct {
    std::string text;
    Problem problem;
  } cases[] = {
      {"", Problem::Malformed},
      {"1A", Problem::Malformed},
      {"TINDALO!", Problem::Malformed},
      {"1ÄBC", Problem::Malformed},
      {std::string(65, '1'), Problem::Malformed},
      {std::string(42, '0'), Problem::Malformed},  // version 0
      {"HELLO", Problem::Malformed},
      {newer, Problem::Newer},
      {codeOf({{0, 0, 0, -1}, {-1, -1, -1, -1}}), Problem::NotABoard},  // three units of a colour
      {codeOf({{0, 0, 0, 0}, {-1, -1, -1, -1}}), Problem::NotABoard},   // already won
      {codeOf({{-1, -1, -1, -1}}), Problem::NotABoard},                 // no colour
  };
  for (const auto& c : cases) {
    BoardCode::Result read = BoardCode::Read(c.text);
    EXPECT_FALSE(read.level) << c.text;
    EXPECT_EQ(read.problem, c.problem) << c.text;
    // The key is wrapped in a string so that its text is compared and not its address.
    EXPECT_NE(std::string(BoardCode::ProblemKey(read.problem)), "") << c.text;
  }
}

TEST(BoardCodeTest, OnlyAWinnableBoardOpens) {
  LevelInfo stuck;
  stuck.NumBottle = 2;
  // The tops are 1 and 0 and neither bottle has room, so there is no first move. Read accepts the
  // board because its form is right; Open also asks whether it can be won.
  stuck.ColorsData = {{0, 1, 0, 1}, {1, 0, 1, 0}};  // full bottles, no pour possible
  const std::string code = BoardCode::Write(stuck);
  EXPECT_TRUE(BoardCode::Read(code).level) << "a board the game can lay out";
  BoardCode::Result opened = BoardCode::Open(code);
  EXPECT_FALSE(opened.level);
  EXPECT_EQ(opened.problem, Problem::Unwinnable);
  EXPECT_TRUE(BoardCode::Open(BoardCode::Write(*PackLevel(42))).level);
}

}  // namespace
