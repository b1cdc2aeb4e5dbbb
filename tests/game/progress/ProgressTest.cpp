// The scorekeeping rules on their own: the stars of a win, calendar dates, the streak of daily
// wins, and the progress value's text, stored under its own key with unreadable text kept aside.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/lang/Language.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/Stars.h"
#include "game/progress/WinStars.h"
#include "game/state/Preference.h"

namespace {

// The text must name a real date, because the parse result is dereferenced without a check.
CalendarDate Date(const char* text) { return *CalendarDate::Parse(text); }

TEST(StarsTest, AgainstTheFewestPours) {
  struct Case {
    int pours;
    std::optional<int> fewest;
    bool helped;
    int stars;
  };
  // The limits are tried on both sides. With a fewest of 20 the allowance is a quarter, 5 pours,
  // so 25 still earns two stars and 26 earns one. With 4 a quarter would be 1, but the allowance
  // is at least 2, so 6 passes and 7 does not. With 32 it is 8, which puts the limit at 40.
  const Case cases[] = {
      {20, 20, false, 3},
      {22, 20, false, 2},
      {25, 20, false, 2},
      {26, 20, false, 1},  // a quarter of 20 is 5
      {6, 4, false, 2},
      {7, 4, false, 1},  // at least two more
      {40, 32, false, 2},
      {41, 32, false, 1},
      {20, 20, true, 2},
      {22, 20, true, 2},
      {30, 20, true, 1},  // helped: at most two
      {50, std::nullopt, false, 3},
      {50, std::nullopt, true, 2},  // fewest unknown
  };
  // An unknown fewest is printed as -1 in the failure message, which no real count of pours can be
  // mistaken for.
  for (const Case& c : cases)
    EXPECT_EQ(Stars::For(c.pours, c.fewest, c.helped), c.stars)
        << c.pours << " pours, fewest " << c.fewest.value_or(-1) << (c.helped ? ", helped" : "");
}

TEST(CalendarDateTest, ReadsOnlyRealDatesAndCountsDays) {
  // Each text breaks one rule: nothing at all, a month without its leading zero, a day the month
  // lacks, 29 February outside a leap year, month 13, month 0, a letter in the year, a day before
  // 1970, a trailing space, and the wrong separator.
  for (const char* bad : {"", "2026-2-03", "2026-02-30", "2025-02-29", "2026-13-01", "2026-00-10", "20x6-01-01",
                          "1969-12-31", "2026-01-01 ", "2026/01/01"})
    EXPECT_FALSE(CalendarDate::Parse(bad)) << bad;
  EXPECT_TRUE(CalendarDate::Parse("2024-02-29"));
  // Day numbers count from 1970-01-01 as day 0, so the rejected 1969-12-31 would have been the
  // first negative one.
  EXPECT_EQ(Date("1970-01-01").DayNumber(), 0);
  EXPECT_EQ(Date("2026-12-31").AddDays(1).Text(), "2027-01-01");
  EXPECT_EQ(Date("2024-03-01").AddDays(-1).Text(), "2024-02-29");
  // The weekday index starts at Monday as 0, which makes Wednesday 2.
  EXPECT_EQ(Date("2026-12-30").Weekday(), 2);  // a Wednesday
  // Round trip through the date and back, from January 2022 to the middle of 2027, which takes in
  // the leap day of 2024. A step of 37 days lands on varying days of the month and of the week.
  for (long day = 19000; day < 21000; day += 37) EXPECT_EQ(CalendarDate::FromDayNumber(day).DayNumber(), day);
}

// The texts built around numbers and dates read their words and order from the language tables.
TEST(ProgressTextTest, DatesAndCountsReadAsEachLanguageWritesThem) {
  // The resource root is shared by the whole process, so the old one is remembered here and put
  // back once the language tables have been read.
  const std::string root = engine::Resources::root();
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  struct Case {
    const char* language;
    const char* shortDate;
    const char* month;
    const char* pours;
    const char* onePour;
    const char* streak;
  };
  for (const Case& c : {Case{"en", "Dec 30", "DECEMBER 2026", "12 pours · fewest 10", "1 pour", "STREAK 3 · BEST 5"},
                        Case{"de", "30. Dez.", "DEZEMBER 2026", "12 Züge · Minimum 10", "1 Zug", "SERIE 3 · REKORD 5"},
                        Case{"ja", "12月30日", "2026年12月", "12回・最少10回", "1回", "連続3日・最高5日"}}) {
    SCOPED_TRACE(c.language);
    // An assertion rather than an expectation: if the language cannot be set, the comparisons
    // below would read another language's words.
    ASSERT_TRUE(Language::Set(c.language));
    EXPECT_EQ(Date("2026-12-30").ShortText(), c.shortDate);
    EXPECT_EQ(Date("2026-12-30").MonthTitle(), c.month);
    EXPECT_EQ(WinStars::PoursLine(12, 10), c.pours);
    // A fewest of 0 stands for unknown and drops the second half of the line, while a count of 1
    // selects the singular wording.
    EXPECT_EQ(WinStars::PoursLine(1, 0), c.onePour) << "no best when the fewest is unknown";
    EXPECT_EQ(WinStars::StreakLine(3, 5), c.streak);
  }
  // The tests that follow share this process, so English comes back first and the stored choice is
  // deleted after it, which also removes whatever the switches above left under that key.
  Language::Set(Language::ENGLISH);
  engine::SettingsStore::Instance().DeleteKey(Language::KEY);
  engine::Resources::SetRoot(root);
  // A filled value is never read again as a place; a place without a value stays.
  EXPECT_EQ(Fill("{a} and {b} {c", {{"a", "{b}"}, {"b", "2"}}), "{b} and 2 {c");
  // A place whose name has no value and a place with an empty name both stay in the text as
  // written.
  EXPECT_EQ(Fill("{x}{}", {{"y", "1"}}), "{x}{}");
}

TEST(PlayerProgressTest, ConsecutiveDailyWinsMakeAStreakAndAMissedDayEndsIt) {
  PlayerProgress p;
  const CalendarDate first = Date("2026-12-28");
  // Wins on 28, 29 and 30 December. The days asked about below run on to 1 January, so the streak
  // also has to cross the end of the year.
  for (int d = 0; d < 3; ++d) p.RecordDailyWin(first.AddDays(d));
  EXPECT_EQ(p.Streak(first.AddDays(2)), 3);
  EXPECT_EQ(p.Streak(first.AddDays(3)), 3) << "today not won yet: yesterday's streak still stands";
  EXPECT_EQ(p.Streak(first.AddDays(4)), 0) << "a missed day";
  // 31 December was missed, so this win on 1 January starts a new run of 1, and the best stays at
  // the earlier 3.
  p.RecordDailyWin(first.AddDays(4));
  EXPECT_EQ(p.Streak(first.AddDays(4)), 1);
  EXPECT_EQ(p.BestStreak, 3);
  // A day won late that joins two runs makes the longer one the best.
  p.RecordDailyWin(first.AddDays(3));
  // With 31 December filled in, the run goes from 28 December to 1 January, five days. The best
  // has to be worked out from the joined run and not from the day just recorded.
  EXPECT_EQ(p.Streak(first.AddDays(4)), 5);
  EXPECT_EQ(p.BestStreak, 5);
}

TEST(PlayerProgressTest, KeepsTheBestOfEachLevelAndReadsBackWhatItWrites) {
  PlayerProgress p;
  // The arguments are level, stars and pours. Stars keep the highest value and pours the lowest:
  // after 30, 26 and 40 pours level 7 holds 26, and the last win, worse in both, changes nothing.
  p.RecordWin(7, 2, 30);
  p.RecordWin(7, 3, 26);
  p.RecordWin(7, 1, 40);
  p.RecordWin(8, 3, 12);
  p.RecordDailyWin(Date("2026-12-30"));
  // Set directly, so that the round trip below carries counters with values other than zero.
  p.Wins = 4, p.Hints = 2, p.Pours = 120;
  EXPECT_EQ(p.Stars.at(7), 3);
  EXPECT_EQ(p.Best.at(7), 26);
  EXPECT_EQ(p.ThreeStarLevels(), 2);
  auto back = PlayerProgress::Read(p.Write());
  EXPECT_TRUE(back.problems.empty());
  // Comparing the two written texts checks every stored field at once, including ones this test
  // does not name.
  EXPECT_EQ(back.progress.Write(), p.Write());
  EXPECT_TRUE(back.progress.DailyWonOn(Date("2026-12-30")));
}

TEST(PlayerProgressTest, UsesWhatItCanReadAndNamesTheRest) {
  struct Case {
    const char* text;
    std::vector<std::string> problems;
  };
  // A problem names the top-level section and not the entry: two bad entries under "stars", or a
  // bad day together with a negative best under "daily", still give one name. A section the reader
  // does not know, such as "future", is no problem.
  const Case cases[] = {
      {"", {"not JSON"}},
      {"[1,2]", {"not a JSON object"}},
      {R"({"stars":{"3":2,"x":3,"4":9},"best":{"3":20}})", {"stars"}},
      {R"({"daily":{"won":["2026-12-30","soon"],"best":-1}})", {"daily"}},
      {R"({"stats":{"wins":"many","hints":2}})", {"stats"}},
      {R"({"stars":{},"future":{"kept":true}})", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerProgress::Read(c.text).problems, c.problems) << c.text;
  // One bad entry does not cost its neighbours: level 3 and 30 December are read although "x" and
  // "soon" beside them are refused.
  auto partial =
      PlayerProgress::Read(R"({"stars":{"3":2,"x":3},"daily":{"won":["2026-12-30","soon"]},"stats":{"hints":2}})");
  EXPECT_EQ(partial.progress.Stars.at(3), 2);
  EXPECT_TRUE(partial.progress.DailyWonOn(Date("2026-12-30")));
  EXPECT_EQ(partial.progress.Hints, 2);
  // A stored best below a run of the kept days reads as that run; a higher one stays.
  const std::string days = R"("won":["2026-12-20","2026-12-25","2026-12-26","2026-12-27","2026-12-29"])";
  // The longest run among these days is 25 to 27 December, three days; the 20th and the 29th stand
  // alone. So a stored 1 is raised to 3, and a stored 8 is kept.
  EXPECT_EQ(PlayerProgress::Read(R"({"daily":{)" + days + R"(,"best":1}})").progress.BestStreak, 3);
  EXPECT_EQ(PlayerProgress::Read(R"({"daily":{)" + days + R"(,"best":8}})").progress.BestStreak, 8);
}

// Gives each test an empty store in memory. The progress instance is dropped after the new store
// is installed, so that the next Instance() reads from that store and not from values an earlier
// test left in memory.
class ProgressStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
    ProgressStore::DropInstance();
  }
  void TearDown() override {
    ProgressStore::DropInstance();
    Preference::DropInstance();
  }
  static engine::SettingsStore& Store() { return engine::SettingsStore::Instance(); }
};

TEST_F(ProgressStoreTest, StoresUnderItsOwnKeyAndLeavesTheRecordAlone) {
  // The condition is evaluated first, which creates the Preference instance before its record is
  // read. The record must be in the store by then, since the result is dereferenced.
  const std::string record =
      Preference::Instance()->DataGame.CurrentLevel == 0 ? *Store().GetString(Preference::RECORD_KEY) : "";
  ProgressStore::Instance()->PlayerProgress.RecordWin(0, 3, 3);
  ASSERT_TRUE(ProgressStore::Instance()->Save());
  EXPECT_EQ(*Store().GetString(Preference::RECORD_KEY), record);
  // Dropping the instance forces a fresh read, so the stars below come from the saved text and not
  // from memory.
  ProgressStore::DropInstance();
  EXPECT_EQ(ProgressStore::Instance()->PlayerProgress.Stars.at(0), 3);
}

TEST_F(ProgressStoreTest, NoValueYetIsAFreshStartWithNothingWritten) {
  // This first access does the loading; the two checks after it show that loading from an empty
  // store writes neither a value nor a backup.
  EXPECT_TRUE(ProgressStore::Instance()->PlayerProgress.Stars.empty());
  EXPECT_FALSE(Store().GetString(ProgressStore::KEY));
  EXPECT_FALSE(Store().GetString(ProgressStore::BackupKey(1)));
}

TEST_F(ProgressStoreTest, UnreadableTextIsKeptAsideOnceAndItsReadablePartsUsed) {
  // Valid JSON with one bad entry: level 6 has a word where a number belongs. Level 5 and the wins
  // are still usable, but the text as a whole counts as unreadable and is backed up.
  const std::string broken = R"({"stars":{"5":3,"6":"three"},"stats":{"wins":9}})";
  Store().SetString(ProgressStore::KEY, broken);
  EXPECT_EQ(ProgressStore::Instance()->PlayerProgress.Wins, 9);
  EXPECT_EQ(ProgressStore::Instance()->PlayerProgress.Stars.at(5), 3);
  EXPECT_EQ(*Store().GetString(ProgressStore::BackupKey(1)), broken);
  EXPECT_EQ(*Store().GetString(ProgressStore::KEY), broken) << "nothing is overwritten before the next save";

  // The key still holds the same broken text, so this second load meets it again and must
  // recognise the copy it already made.
  ProgressStore::DropInstance();
  ProgressStore::Instance();
  EXPECT_FALSE(Store().GetString(ProgressStore::BackupKey(2))) << "the same text is kept once";

  // A different broken text takes the next backup number and leaves the first copy in place. As it
  // is not JSON at all, no part of it can be used and the progress starts empty.
  Store().SetString(ProgressStore::KEY, "{not json");
  ProgressStore::DropInstance();
  EXPECT_TRUE(ProgressStore::Instance()->PlayerProgress.Stars.empty());
  EXPECT_EQ(*Store().GetString(ProgressStore::BackupKey(2)), "{not json");
}

}  // namespace
