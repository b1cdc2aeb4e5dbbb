// The scorekeeping rules on their own: the stars of a win, calendar dates, the streak of daily
// wins, and the progress value's text, stored under its own key with unreadable text kept aside.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/core/WinStars.h"
#include "game/lang/Language.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/Stars.h"
#include "game/state/Preference.h"

namespace {

CalendarDate Date(const char* text) { return *CalendarDate::Parse(text); }

TEST(StarsTest, AgainstTheFewestPours) {
  struct Case {
    int pours;
    std::optional<int> fewest;
    bool helped;
    int stars;
  };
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
  for (const Case& c : cases)
    EXPECT_EQ(Stars::For(c.pours, c.fewest, c.helped), c.stars)
        << c.pours << " pours, fewest " << c.fewest.value_or(-1) << (c.helped ? ", helped" : "");
}

TEST(CalendarDateTest, ReadsOnlyRealDatesAndCountsDays) {
  for (const char* bad : {"", "2026-2-03", "2026-02-30", "2025-02-29", "2026-13-01", "2026-00-10", "20x6-01-01",
                          "1969-12-31", "2026-01-01 ", "2026/01/01"})
    EXPECT_FALSE(CalendarDate::Parse(bad)) << bad;
  EXPECT_TRUE(CalendarDate::Parse("2024-02-29"));
  EXPECT_EQ(Date("1970-01-01").DayNumber(), 0);
  EXPECT_EQ(Date("2026-12-31").AddDays(1).Text(), "2027-01-01");
  EXPECT_EQ(Date("2024-03-01").AddDays(-1).Text(), "2024-02-29");
  EXPECT_EQ(Date("2026-12-30").Weekday(), 2);  // a Wednesday
  for (long day = 19000; day < 21000; day += 37) EXPECT_EQ(CalendarDate::FromDayNumber(day).DayNumber(), day);
}

// The texts built around numbers and dates read their words and order from the language tables.
TEST(ProgressTextTest, DatesAndCountsReadAsEachLanguageWritesThem) {
  const std::string root = engine::Resources::root();
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  struct Case {
    const char* language;
    const char* shortDate;
    const char* month;
    const char* pours;
    const char* newBest;
    const char* onePour;
    const char* threeStars;
    const char* streak;
  };
  for (const Case& c : {Case{"en", "Dec 30", "DECEMBER 2026", "12 pours · your best 10", "9 pours · new best!",
                             "1 pour", "3 stars: 10 pours or fewer", "STREAK 3 · BEST 5"},
                        Case{"de", "30. Dez.", "DEZEMBER 2026", "12 Züge · dein Rekord 10", "9 Züge · neuer Rekord!",
                             "1 Zug", "3 Sterne: 10 Züge oder weniger", "SERIE 3 · REKORD 5"},
                        Case{"ja", "12月30日", "2026年12月", "12回・自己ベスト 10", "9回・自己ベスト更新！", "1回",
                             "星3つ：10回以内", "連続3日・最高5日"}}) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(Language::Set(c.language));
    EXPECT_EQ(Date("2026-12-30").ShortText(), c.shortDate);
    EXPECT_EQ(Date("2026-12-30").MonthTitle(), c.month);
    EXPECT_EQ(WinStars::PoursLine(12, 10), c.pours);
    EXPECT_EQ(WinStars::PoursLine(9, 10), c.newBest);
    EXPECT_EQ(WinStars::PoursLine(1, std::nullopt), c.onePour) << "no best on a first win";
    EXPECT_EQ(WinStars::ThreeStarsLine(10), c.threeStars);
    EXPECT_EQ(WinStars::StreakLine(3, 5), c.streak);
  }
  Language::Set(Language::ENGLISH);
  engine::SettingsStore::Instance().DeleteKey(Language::KEY);
  engine::Resources::SetRoot(root);
  // A filled value is never read again as a place; a place without a value stays.
  EXPECT_EQ(Fill("{a} and {b} {c", {{"a", "{b}"}, {"b", "2"}}), "{b} and 2 {c");
  EXPECT_EQ(Fill("{x}{}", {{"y", "1"}}), "{x}{}");
}

TEST(PlayerProgressTest, ConsecutiveDailyWinsMakeAStreakAndAMissedDayEndsIt) {
  PlayerProgress p;
  const CalendarDate first = Date("2026-12-28");
  for (int d = 0; d < 3; ++d) p.RecordDailyWin(first.AddDays(d));
  EXPECT_EQ(p.Streak(first.AddDays(2)), 3);
  EXPECT_EQ(p.Streak(first.AddDays(3)), 3) << "today not won yet: yesterday's streak still stands";
  EXPECT_EQ(p.Streak(first.AddDays(4)), 0) << "a missed day";
  p.RecordDailyWin(first.AddDays(4));
  EXPECT_EQ(p.Streak(first.AddDays(4)), 1);
  EXPECT_EQ(p.BestStreak, 3);
  // A day won after a later one (the clock moved back) shows as won but fills no streak in.
  p.RecordDailyWin(first.AddDays(3));
  EXPECT_TRUE(p.DailyWonOn(first.AddDays(3)));
  EXPECT_EQ(p.Streak(first.AddDays(4)), 1);
  EXPECT_EQ(p.BestStreak, 3);
  auto back = PlayerProgress::Read(p.Write());
  EXPECT_TRUE(back.problems.empty());
  EXPECT_TRUE(back.progress.DailyWonOn(first.AddDays(3)));
  EXPECT_EQ(back.progress.Streak(first.AddDays(4)), 1) << "and reads back the same";
}

// Days are forgotten relative to the latest day kept; one win with the clock far ahead is not
// that day, so it erases nothing, and the days after the clock comes back count as before.
TEST(PlayerProgressTest, AWinFarAheadErasesNoDaysAndTheClockBackStillCounts) {
  PlayerProgress p;
  const CalendarDate first = Date("2026-06-01");
  for (int d = 0; d < 5; ++d) p.RecordDailyWin(first.AddDays(d));
  p.RecordDailyWin(Date("2028-06-01"));
  EXPECT_EQ(p.DailyWon.size(), 6u);
  EXPECT_EQ(p.LatestKeptDay(), first.AddDays(4).DayNumber());
  p.RecordDailyWin(first.AddDays(5));
  EXPECT_EQ(p.Streak(first.AddDays(5)), 6) << "the day after the last one kept counts";
  EXPECT_EQ(p.BestStreak, 6);
  // Playing on far ahead makes those days the latest: the old ones then go.
  p.RecordDailyWin(Date("2028-06-02"));
  EXPECT_EQ(p.DailyWon.size(), 2u);
  EXPECT_EQ(p.BestStreak, 6) << "the best streak stays";
}

// What a newer version wrote and this one does not know goes back out with the next write.
TEST(PlayerProgressTest, UnknownFieldsAreCarriedThroughAWrite) {
  const std::string newer =
      R"({"stars":{"1":3},"gems":12,"daily":{"won":["2026-12-30"],"best":1,"freeze":2},"stats":{"wins":4,"replays":7}})";
  auto read = PlayerProgress::Read(newer);
  EXPECT_TRUE(read.problems.empty());
  read.progress.RecordWin(2, 2, 10);
  auto again = nlohmann::json::parse(read.progress.Write());
  EXPECT_EQ(again["gems"], 12);
  EXPECT_EQ(again["daily"]["freeze"], 2);
  EXPECT_EQ(again["stats"]["replays"], 7);
  EXPECT_EQ(again["stats"]["wins"], 4);
  EXPECT_EQ(again["stars"]["2"], 2);
}

TEST(PlayerProgressTest, KeepsTheBestOfEachLevelAndReadsBackWhatItWrites) {
  PlayerProgress p;
  p.RecordWin(7, 2, 30);
  p.RecordWin(7, 3, 26);
  p.RecordWin(7, 1, 40);
  p.RecordWin(8, 3, 12);
  p.RecordDailyWin(Date("2026-12-30"));
  p.Wins = 4, p.Hints = 2, p.Pours = 120;
  EXPECT_EQ(p.Stars.at(7), 3);
  EXPECT_EQ(p.Best.at(7), 26);
  EXPECT_EQ(p.ThreeStarLevels(), 2);
  auto back = PlayerProgress::Read(p.Write());
  EXPECT_TRUE(back.problems.empty());
  EXPECT_EQ(back.progress.Write(), p.Write());
  EXPECT_TRUE(back.progress.DailyWonOn(Date("2026-12-30")));
}

TEST(PlayerProgressTest, UsesWhatItCanReadAndNamesTheRest) {
  struct Case {
    const char* text;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"", {"not JSON"}},
      {"[1,2]", {"not a JSON object"}},
      {R"({"stars":{"3":2,"x":3,"4":9},"best":{"3":20}})", {"stars"}},
      {R"({"daily":{"won":["2026-12-30","soon"],"best":-1}})", {"daily"}},
      {R"({"stats":{"wins":"many","hints":2}})", {"stats"}},
      {R"({"stars":{},"future":{"kept":true}})", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerProgress::Read(c.text).problems, c.problems) << c.text;
  auto partial =
      PlayerProgress::Read(R"({"stars":{"3":2,"x":3},"daily":{"won":["2026-12-30","soon"]},"stats":{"hints":2}})");
  EXPECT_EQ(partial.progress.Stars.at(3), 2);
  EXPECT_TRUE(partial.progress.DailyWonOn(Date("2026-12-30")));
  EXPECT_EQ(partial.progress.Hints, 2);
  // A stored best below a run of the kept days reads as that run; a higher one stays.
  const std::string days = R"("won":["2026-12-20","2026-12-25","2026-12-26","2026-12-27","2026-12-29"])";
  EXPECT_EQ(PlayerProgress::Read(R"({"daily":{)" + days + R"(,"best":1}})").progress.BestStreak, 3);
  EXPECT_EQ(PlayerProgress::Read(R"({"daily":{)" + days + R"(,"best":8}})").progress.BestStreak, 8);
}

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
  const std::string record =
      Preference::Instance()->DataGame.CurrentLevel == 0 ? *Store().GetString(Preference::RECORD_KEY) : "";
  ProgressStore::Instance()->PlayerProgress.RecordWin(0, 3, 3);
  ASSERT_TRUE(ProgressStore::Instance()->Save());
  EXPECT_EQ(*Store().GetString(Preference::RECORD_KEY), record);
  ProgressStore::DropInstance();
  EXPECT_EQ(ProgressStore::Instance()->PlayerProgress.Stars.at(0), 3);
}

TEST_F(ProgressStoreTest, NoValueYetIsAFreshStartWithNothingWritten) {
  EXPECT_TRUE(ProgressStore::Instance()->PlayerProgress.Stars.empty());
  EXPECT_FALSE(Store().GetString(ProgressStore::KEY));
  EXPECT_FALSE(Store().GetString(ProgressStore::BackupKey(1)));
}

TEST_F(ProgressStoreTest, UnreadableTextIsKeptAsideOnceAndItsReadablePartsUsed) {
  const std::string broken = R"({"stars":{"5":3,"6":"three"},"stats":{"wins":9}})";
  Store().SetString(ProgressStore::KEY, broken);
  EXPECT_EQ(ProgressStore::Instance()->PlayerProgress.Wins, 9);
  EXPECT_EQ(ProgressStore::Instance()->PlayerProgress.Stars.at(5), 3);
  EXPECT_EQ(*Store().GetString(ProgressStore::BackupKey(1)), broken);
  EXPECT_EQ(*Store().GetString(ProgressStore::KEY), broken) << "nothing is overwritten before the next save";

  ProgressStore::DropInstance();
  ProgressStore::Instance();
  EXPECT_FALSE(Store().GetString(ProgressStore::BackupKey(2))) << "the same text is kept once";

  Store().SetString(ProgressStore::KEY, "{not json");
  ProgressStore::DropInstance();
  EXPECT_TRUE(ProgressStore::Instance()->PlayerProgress.Stars.empty());
  EXPECT_EQ(*Store().GetString(ProgressStore::BackupKey(2)), "{not json");
}

}  // namespace

namespace {

// A store that refuses the writes of keys that contain `refused` (a full disk, for that key).
class PickyStore final : public engine::SettingsStore {
 public:
  std::optional<std::string> GetString(std::string_view key) override { return _inner.GetString(key); }
  bool SetString(std::string_view key, std::string_view value) override {
    if (!refused.empty() && key.find(refused) != std::string_view::npos) return false;
    return _inner.SetString(key, value);
  }
  bool DeleteKey(std::string_view key) override { return _inner.DeleteKey(key); }
  std::string refused;

 private:
  engine::MemorySettingsStore _inner;
};

}  // namespace

// A save that fails is tried again once a second until it is written; an unreadable text that
// cannot be kept aside is never written over, until the backup can be written.
TEST_F(ProgressStoreTest, FailedSavesAreRetriedAndAnUnkeptTextIsNeverWrittenOver) {
  auto picky = std::make_unique<PickyStore>();
  PickyStore& store = *picky;
  engine::SettingsStore::Install(std::move(picky));
  engine::Time::Reset();
  auto later = [] { engine::Time::BeginFrame(ProgressStore::RETRY_SECONDS + 0.1f); };

  store.refused = ProgressStore::KEY;
  ProgressStore::Instance()->PlayerProgress.RecordWin(4, 3, 9);
  EXPECT_FALSE(ProgressStore::Instance()->Save());
  EXPECT_TRUE(ProgressStore::Instance()->Failing());
  store.refused.clear();
  ProgressStore::Instance()->SaveIfChanged();
  EXPECT_FALSE(store.GetString(ProgressStore::KEY)) << "not before its time";
  later();
  ProgressStore::Instance()->SaveIfChanged();
  EXPECT_NE(store.GetString(ProgressStore::KEY).value_or("").find("\"4\":3"), std::string::npos);
  EXPECT_FALSE(ProgressStore::Instance()->Failing());
  ++ProgressStore::Instance()->PlayerProgress.Pours;  // counted in memory only: the frame's end saves it
  ProgressStore::Instance()->SaveIfChanged();
  EXPECT_EQ(PlayerProgress::Read(*store.GetString(ProgressStore::KEY)).progress.Pours, 1);

  const std::string broken = R"({"stars":{"5":3,"6":"three"}})";
  store.SetString(ProgressStore::KEY, broken);
  store.refused = "_backup";
  ProgressStore::DropInstance();
  ProgressStore::Instance()->PlayerProgress.RecordWin(7, 2, 20);
  EXPECT_FALSE(ProgressStore::Instance()->Save());
  later();
  ProgressStore::Instance()->SaveIfChanged();
  EXPECT_EQ(*store.GetString(ProgressStore::KEY), broken) << "the only copy stays";
  EXPECT_TRUE(ProgressStore::Instance()->Failing());
  store.refused.clear();
  later();
  ProgressStore::Instance()->SaveIfChanged();
  EXPECT_EQ(*store.GetString(ProgressStore::BackupKey(1)), broken);
  auto saved = PlayerProgress::Read(*store.GetString(ProgressStore::KEY)).progress;
  EXPECT_EQ(saved.Stars.at(5), 3);
  EXPECT_EQ(saved.Stars.at(7), 2);
  engine::Time::Reset();
}
