/*
 * Checks how the player's record is loaded, repaired, backed up and saved, on a settings store
 * held in memory. Preference reads the store when its instance is made, so a test stages a start
 * by putting text in the store, dropping the instance and asking for it again. Text that cannot be
 * fully read is first copied to a backup key, and no save may replace it until that copy is
 * written. SaveIfChanged can be called at any time: it writes only changes, and waits before it
 * repeats a write that failed. That wait follows the engine's clock, which tests move with
 * Time::BeginFrame.
 */
#include "game/state/Preference.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/state/DataGameXml.h"
#include "tests/game/state/RecordText.h"

namespace {

class PreferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store has to be in place before the instance is dropped, so that the next Instance()
    // call loads from it.
    engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
    Preference::DropInstance();
    engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
      // Info lines are left out, so that a test can count the exact number of warnings.
      if (level != engine::LogLevel::Info) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink writes to a member of this fixture, so it must be gone before the fixture is.
    engine::Debug::SetSink({});
    Preference::DropInstance();
  }

  static engine::SettingsStore& store() { return engine::SettingsStore::Instance(); }
  static std::optional<std::string> Stored(const std::string& key = Preference::RECORD_KEY) {
    return store().GetString(key);
  }
  // Stores `text` as the record and loads it as a fresh start of the game would.
  static DataGame& LoadFrom(const std::string& text) {
    store().SetString(Preference::RECORD_KEY, text);
    Preference::DropInstance();
    // The reference belongs to the instance made here, so it has to be taken anew after each load.
    return Preference::Instance()->DataGame;
  }
  // DefaultTube is set to 2, not its default, so that a case can tell a kept selection from a
  // reset one.
  static std::string WithFlags(const std::string& tube, const std::string& theme) {
    return "<DataGame><TubeStatus>" + tube + "</TubeStatus><ThemeStatus>" + theme + "</ThemeStatus>" +
           "<DefaultTube>2</DefaultTube></DataGame>";
  }
  static std::string Flags(std::initializer_list<bool> flags) {
    std::string out;
    for (bool f : flags) out += f ? "<boolean>true</boolean>" : "<boolean>false</boolean>";
    return out;
  }

  std::vector<std::string> warnings;
};

TEST_F(PreferenceTest, FirstStartStoresTheNewRecordAtOnce) {
  DataGame& d = Preference::Instance()->DataGame;
  EXPECT_EQ(Stored(), NewRecordText());
  EXPECT_EQ(d.NumUndo, 5);
  EXPECT_EQ(d.CurrentLevel, 0);
  EXPECT_EQ(d.Coin, 0);
  EXPECT_TRUE(d.TubeStatus[0]);
  EXPECT_TRUE(d.ThemeStatus[0]);
  EXPECT_EQ(Preference::Instance(), Preference::Instance());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferenceTest, ChangesReachTheStoreOnlyWhenSaved) {
  Preference::Instance()->DataGame.Coin = 250;
  EXPECT_EQ(Stored(), NewRecordText());
  Preference::Instance()->SaveData();
  Preference::DropInstance();
  EXPECT_EQ(Preference::Instance()->DataGame.Coin, 250);
}

// A newer version's fields are not written back, so the whole text they came in is kept aside
// (once) before the next save, with a line in the log.
TEST_F(PreferenceTest, UnknownElementsAreKeptAsideBeforeTheNextSaveDropsThem) {
  std::string text = NewRecordText();
  // The new element goes in as a whole line before Coin. Everything else is a new record, so a
  // save that drops it must give exactly NewRecordText().
  text.insert(text.find("  <Coin>"), "  <Gems>4</Gems>\n");
  LoadFrom(text);
  EXPECT_EQ(engine::SettingsStore::Instance().GetString(Preference::Instance()->BackupKey(1)).value_or(""), text);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Gems"), std::string::npos) << warnings[0];
  Preference::Instance()->SaveData();
  EXPECT_EQ(Stored(), NewRecordText());
  Preference::DropInstance();
  LoadFrom(text);
  // The same text comes in again after the first backup was made. It is found under the first key,
  // so the second stays free.
  EXPECT_FALSE(engine::SettingsStore::Instance().HasKey(Preference::Instance()->BackupKey(2))) << "kept once";
}

TEST_F(PreferenceTest, LoadRepairsFlagArraysAndTheSelectedItems) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<bool> tube, theme;
    int defaultTube;
  };
  std::vector<bool> fresh(20, false);
  fresh[0] = true;
  std::vector<bool> padded(20, false);
  padded[0] = padded[1] = true;
  // Four repairs: an empty array becomes a new one, entry 0 is set even when stored as false, an
  // array with fewer than six flags is filled up to twenty, and a selection outside the six
  // offered items goes back to 0. An array of six or eight flags keeps its length. Selection 8 is
  // refused although the array has twenty entries.
  const Case cases[] = {
      {"empty arrays become new ones", WithFlags("", ""), fresh, fresh, 2},
      {"entry 0 always unlocked",
       WithFlags(Flags({false, false, false, false, false, false}),
                 Flags({false, false, false, false, false, false, false, true})),
       {true, false, false, false, false, false},
       {true, false, false, false, false, false, false, true},
       2},
      {"short arrays are padded, entries kept", WithFlags(Flags({false, true}), Flags({true})), padded, fresh, 2},
      {"selected skin out of range falls back to 0",
       "<DataGame><DefaultTube>8</DefaultTube><DefaultTheme>-1</DefaultTheme></DataGame>", fresh, fresh, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataGame& d = LoadFrom(c.text);
    EXPECT_EQ(d.TubeStatus, c.tube);
    EXPECT_EQ(d.ThemeStatus, c.theme);
    EXPECT_EQ(d.DefaultTube, c.defaultTube);
    EXPECT_EQ(d.DefaultTheme, 0);
  }
}

TEST_F(PreferenceTest, UnlockCountsLookAtTheSixOfferedItemsOnly) {
  DataGame d;
  d.TubeStatus.assign(20, false);
  // Item 7 is unlocked but lies beyond the six that are offered, so the count is 2 and not 3.
  d.TubeStatus[0] = d.TubeStatus[2] = d.TubeStatus[7] = true;
  EXPECT_EQ(d.NumUnlockTube(), 2);
  // An array shorter than six is counted to its own end.
  d.ThemeStatus = {true, true, true};
  EXPECT_EQ(d.NumUnlockTheme(), 3);
  EXPECT_EQ(DataGame::MaxTheme(), 6);
}

TEST_F(PreferenceTest, UnreadableTextIsKeptAndANewRecordStarts) {
  // The root is never closed, so the text as a whole is refused and the 900 coins are not taken
  // over.
  const std::string broken = "<DataGame><Coin>900</Coin>";
  DataGame& d = LoadFrom(broken);
  EXPECT_EQ(DataGameXml::Write(d), NewRecordText());
  EXPECT_EQ(Stored("tindaloquorvex_backup"), broken);
  EXPECT_EQ(Stored(), broken) << "the stored text stays until the next save";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("tindaloquorvex_backup"), std::string::npos) << warnings[0];
}

// A store that refuses some keys (a full disk, full browser storage) or every write for a while.
class RefusingStore final : public engine::SettingsStore {
 public:
  std::optional<std::string> GetString(std::string_view key) override { return _inner.GetString(key); }
  bool SetString(std::string_view key, std::string_view value) override {
    // Refused attempts count too, so a test can tell a write that was tried and failed from one
    // that was held back.
    ++writes;
    // Backups are recognised by "_backup" in the key. They are refused from the start, while the
    // record itself can be written.
    if (refuseAll || (refuseBackups && std::string_view(key).find("_backup") != std::string_view::npos)) return false;
    return _inner.SetString(key, value);
  }
  bool DeleteKey(std::string_view key) override { return _inner.DeleteKey(key); }
  bool refuseAll = false, refuseBackups = true;
  int writes = 0;

 private:
  engine::MemorySettingsStore _inner;
};

// The unreadable text is the only copy of that progress: while it cannot be kept aside, nothing
// writes over it and the player hears of it; the backup is tried again once a second, and once it
// is written the record is saved as usual.
TEST_F(PreferenceTest, ABackupThatCannotBeWrittenHoldsEverySaveUntilItIsWritten) {
  const std::string broken = "<DataGame><Coin>900</Coin>";
  // Two kinds of text need a backup: one that gives no record at all, and one that reads but has a
  // value that had to be dropped.
  for (const std::string& text :
       {broken, std::string("<DataGame><Coin>-5</Coin><CurrentLevel>8</CurrentLevel></DataGame>")}) {
    SCOPED_TRACE(text);
    // The wait before a retry is measured on this clock, so each pass starts it afresh.
    engine::Time::Reset();
    auto refusing = std::make_unique<RefusingStore>();
    // The store is about to own the object. The pointer stays usable until another store is
    // installed.
    RefusingStore* raw = refusing.get();
    engine::SettingsStore::Install(std::move(refusing));
    DataGame& d = LoadFrom(text);
    EXPECT_EQ(Preference::Instance()->SaveProblem(), Preference::CANNOT_SAVE);
    d.Coin = 10;
    Preference::Instance()->SaveData();
    Preference::Instance()->SaveIfChanged();
    EXPECT_EQ(Stored(), text);
    // LoadFrom stores the text as the first write, and loading it tries the backup as the second.
    // The two saves add none, because the wait for another try is not over.
    EXPECT_EQ(raw->writes, 2) << "the record (once in LoadFrom) and the one backup tried";
    // A little more than the retry time, so that rounding in the clock cannot leave it just short.
    engine::Time::BeginFrame(Preference::RETRY_SECONDS + 0.1f);
    Preference::Instance()->SaveIfChanged();
    EXPECT_EQ(Stored(), text) << "still refused";
    raw->refuseBackups = false;
    engine::Time::BeginFrame(Preference::RETRY_SECONDS + 0.1f);
    Preference::Instance()->SaveIfChanged();
    EXPECT_EQ(engine::SettingsStore::Instance().GetString(Preference::Instance()->BackupKey(1)).value_or(""), text);
    // The change made while saving was held is still in memory, and it goes out with the first
    // save that is allowed.
    EXPECT_EQ(Preference::Instance()->DataGame.Coin, 10);
    EXPECT_NE(Stored().value_or("").find("<Coin>10</Coin>"), std::string::npos) << "saved once the text is kept";
    EXPECT_EQ(Preference::Instance()->SaveProblem(), "");
    Preference::DropInstance();
  }
  engine::Time::Reset();
}

TEST_F(PreferenceTest, SaveIfChangedWritesOnlyChangesAndTriesAFailedSaveAgainLater) {
  auto refusing = std::make_unique<RefusingStore>();
  RefusingStore* raw = refusing.get();
  engine::SettingsStore::Install(std::move(refusing));
  Preference* p = Preference::Instance();
  // Making the instance has already written the new record, so later counts are taken relative to
  // this.
  const int first = raw->writes;
  p->SaveIfChanged();
  EXPECT_EQ(raw->writes, first) << "nothing changed";
  p->DataGame.Coin = 30;
  p->SaveIfChanged();
  p->SaveIfChanged();
  // Two calls, one write: after the first, the record no longer differs from what was stored.
  EXPECT_EQ(raw->writes, first + 1);
  EXPECT_NE(Stored()->find("<Coin>30</Coin>"), std::string::npos);
  raw->refuseAll = true;
  p->DataGame.Coin = 40;
  p->SaveIfChanged();
  p->SaveIfChanged();
  // The first call is refused but counted. The second falls within the wait and does not reach the
  // store.
  EXPECT_EQ(raw->writes, first + 2) << "no retry in the same second";
  raw->refuseAll = false;
  engine::Time::BeginFrame(static_cast<float>(Preference::RETRY_SECONDS));
  p->SaveIfChanged();
  EXPECT_NE(Stored()->find("<Coin>40</Coin>"), std::string::npos);
  EXPECT_TRUE(p->SaveProblem().empty()) << "a passing failure is no reason to stop";
  raw->refuseAll = true;
  // SaveProblem is read before each failure, so it has to stay empty until FAILURES_TOLD refusals
  // in a row. The failure earlier in this test must not be counted: if the success after it had
  // not cleared the count, the last pass would already find a problem.
  for (int failure = 1; failure <= Preference::FAILURES_TOLD; ++failure) {
    EXPECT_TRUE(p->SaveProblem().empty()) << failure;
    p->DataGame.Coin += 1;
    engine::Time::BeginFrame(static_cast<float>(Preference::RETRY_SECONDS));
    p->SaveIfChanged();
  }
  EXPECT_EQ(p->SaveProblem(), Preference::CANNOT_SAVE) << "a store that keeps refusing is told";
  raw->refuseAll = false;
  engine::Time::BeginFrame(static_cast<float>(Preference::RETRY_SECONDS));
  p->SaveIfChanged();
  EXPECT_TRUE(p->SaveProblem().empty());
  engine::Time::Reset();
}

// Another copy of the game moved the record on: this copy must not take it back, and says so.
TEST_F(PreferenceTest, ARecordAnotherCopyWroteIsNeverWrittenOverButAMissingOneIsWrittenAgain) {
  Preference* p = Preference::Instance();
  p->DataGame.CurrentLevel = 3;
  p->SaveIfChanged();
  // A record that is gone is no sign of another copy at work, so the next change is written as
  // usual. Only different text in its place stops the saves.
  store().DeleteKey(Preference::RECORD_KEY);
  p->DataGame.CurrentLevel = 4;
  p->SaveIfChanged();
  EXPECT_NE(Stored()->find("<CurrentLevel>4</CurrentLevel>"), std::string::npos)
      << "a record that is gone is written again";
  const std::string newer = "<DataGame><CurrentLevel>9</CurrentLevel></DataGame>";
  store().SetString(Preference::RECORD_KEY, newer);
  p->DataGame.CurrentLevel = 5;
  p->SaveIfChanged();
  // SaveData, the explicit save, must hold back just as SaveIfChanged does.
  p->SaveData();
  EXPECT_EQ(Stored(), newer);
  EXPECT_EQ(p->SaveProblem(), Preference::ANOTHER_COPY_SAVED);
}

TEST_F(PreferenceTest, BackupsNeverReplaceAnOlderOneAndAreNotRepeated) {
  LoadFrom("first broken text");
  Preference::Instance()->DataGame.Coin = 40;
  // This save replaces the broken text with a good record, but the first backup stays under its
  // key, so the next broken text has to go to the second.
  Preference::Instance()->SaveData();
  LoadFrom("second broken text");
  LoadFrom("second broken text");  // the game ended before saving: same text again
  EXPECT_EQ(Stored("tindaloquorvex_backup"), "first broken text");
  EXPECT_EQ(Stored("tindaloquorvex_backup2"), "second broken text");
  EXPECT_FALSE(Stored("tindaloquorvex_backup3"));
  // Each of the three loads warns, the repeated one included, although it takes no new key.
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(PreferenceTest, WhenEveryBackupKeyIsTakenTheOldestMakesRoomForTheNewest) {
  // Two texts more than there are keys, so room has to be made twice. Each time the oldest goes
  // and the others move down one key, which leaves text i + 2 under key i.
  for (int i = 1; i <= Preference::MAX_BACKUPS + 2; ++i) LoadFrom("broken text " + std::to_string(i));
  const int most = Preference::MAX_BACKUPS;
  auto backup = [](int index) { return Stored(Preference::Instance()->BackupKey(index)); };
  EXPECT_EQ(backup(1), "broken text 3") << "the two oldest were dropped";
  EXPECT_EQ(backup(most - 1), "broken text " + std::to_string(most + 1));
  EXPECT_EQ(backup(most), "broken text " + std::to_string(most + 2)) << "the newest is never lost";
  EXPECT_FALSE(backup(most + 1));
  EXPECT_NE(warnings.back().find("oldest"), std::string::npos) << warnings.back();
  // This text must be among those already kept, so the check holds only while MAX_BACKUPS is at
  // least 48. With fewer keys it would be a new text and would push out another.
  LoadFrom("broken text 50");
  EXPECT_EQ(backup(most), "broken text " + std::to_string(most + 2)) << "a kept text is not kept twice";
}

// A value that cannot be read (a negative level index among them) keeps its default; the rest
// of the record stays and the stored text is kept aside.
TEST_F(PreferenceTest, UnreadableValuesKeepTheRestAndBackUpTheText) {
  struct Case {
    const char* coin;
    const char* level;
    int expectCoin, expectLevel;
    const char* unreadable;
  };
  for (Case c : {Case{"zz", "41", 0, 41, "Coin"}, Case{"77", "-5", 77, 0, "CurrentLevel"}}) {
    SCOPED_TRACE(c.unreadable);
    // SetUp runs once for the test and not for each case, so the warnings and the first backup key
    // are cleared by hand.
    warnings.clear();
    store().DeleteKey("tindaloquorvex_backup");
    std::string text = NewRecordText();
    // 7 is the length of "<Coin>0" and 15 that of "<CurrentLevel>0", so just the opening tag and
    // the zero are replaced and the closing tag stays.
    text.replace(text.find("<Coin>0"), 7, std::string("<Coin>") + c.coin);
    text.replace(text.find("<CurrentLevel>0"), 15, std::string("<CurrentLevel>") + c.level);
    DataGame& d = LoadFrom(text);
    EXPECT_EQ(d.CurrentLevel, c.expectLevel);
    EXPECT_EQ(d.Coin, c.expectCoin);
    EXPECT_EQ(Stored("tindaloquorvex_backup"), text);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.unreadable), std::string::npos) << warnings[0];
  }
}

// Whatever damage the stored text suffers, the live record is one that every reader can use.
TEST_F(PreferenceTest, DamagedRecordsLoadAsUsableRecords) {
  DataGame played;
  played.CurrentLevel = 57;
  played.Coin = 1234;
  played.TubeStatus = {true, false, true, true, false, true, false, false};
  const std::string text = DataGameXml::Write(played);
  // What readers of the record depend on: at least the six offered flags in each array, item 0
  // unlocked, and both selections within 0 to 5.
  auto usable = [](const DataGame& d) {
    return d.TubeStatus.size() >= 6 && d.ThemeStatus.size() >= 6 && d.TubeStatus[0] && d.ThemeStatus[0] &&
           d.DefaultTube >= 0 && d.DefaultTube < 6 && d.DefaultTheme >= 0 && d.DefaultTheme < 6;
  };
  for (std::size_t n = 0; n < text.size(); n += 7) {
    // With the key free again, the backup of every cut lands under the first key, where it can be
    // compared.
    store().DeleteKey("tindaloquorvex_backup");
    ASSERT_TRUE(usable(LoadFrom(text.substr(0, n)))) << "cut at " << n;
    EXPECT_EQ(Stored("tindaloquorvex_backup"), text.substr(0, n));
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string flipped = text;
    // One bit of each byte is flipped, and which one moves along with the position: byte 10 has
    // bit 2 flipped. This reaches every byte with an eighth of the loads that trying all bits
    // would need.
    flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
    ASSERT_TRUE(usable(LoadFrom(flipped))) << "bit flipped at " << i;
  }
}

}  // namespace
