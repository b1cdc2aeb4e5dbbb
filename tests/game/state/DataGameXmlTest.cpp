/*
 * Checks the XML form of the game's record in both directions: the exact text that is written, and
 * how much irregular text the reader accepts. The reader has three outcomes. Text that is not a
 * well-formed record gives no record and an error; a record with some unusable values is returned
 * with defaults in their place and their names in badValues; anything else reads cleanly. Records
 * are compared through their written text. The last tests cover the depth scan that refuses deeply
 * nested text before it is parsed.
 */
#include "game/state/DataGameXml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/game/state/RecordText.h"

namespace {

// A record body with the given elements inside DataGame.
std::string Document(const std::string& body) {
  // The declaration names utf-16 although the text is held as single bytes, and the reader has to
  // accept that.
  return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<DataGame>" + body + "</DataGame>";
}

// Comparing two records by their text covers every field that is written without listing them.
std::string Rendered(const DataGame& d) { return DataGameXml::Write(d); }

// A record far from the defaults. The writer puts out any number as it stands, but -2 undos and
// 2147483647 coins lie outside what the reader accepts, so a test that needs a clean reading has
// to replace them first.
DataGame Played() {
  DataGame d;
  d.IsMusic = false;
  d.NoAds = true;
  d.CurrentLevel = 123;
  d.NumUndo = -2;
  d.TubeStatus = {true, true, false, true, false, false, false, true};
  d.ThemeStatus = {};
  d.DefaultTube = 3;
  d.Coin = 2147483647;
  d.GameConfig.TimeCanWatchAds = 0.1f;
  d.GameConfig.ShowAdResumeGame = false;
  d.WinCount = 10;
  return d;
}

TEST(DataGameXml, NewRecordHasTheFixedLayout) { EXPECT_EQ(Rendered(DataGame()), NewRecordText()); }

TEST(DataGameXml, WritesNumbersFlagsAndEmptyArrays) {
  std::string text = Rendered(Played());
  for (const char* part : {"  <NumUndo>-2</NumUndo>\n", "  <Coin>2147483647</Coin>\n", "  <ThemeStatus />\n",
                           "    <TimeCanWatchAds>0.1</TimeCanWatchAds>\n",
                           "  <TubeStatus>\n    <boolean>true</boolean>\n    <boolean>true</boolean>\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(DataGameXml, ReadsBackWhatItWrites) {
  DataGame infinite;
  infinite.GameConfig.TimeCanWatchAds = std::numeric_limits<float>::infinity();
  DataGame largest;
  // The float range is tried at its ends: infinity, the largest magnitude with a minus sign, and
  // the smallest value above zero.
  largest.GameConfig.TimeCanWatchAds = -std::numeric_limits<float>::max();
  DataGame tiny;
  tiny.GameConfig.TimeCanWatchAds = std::numeric_limits<float>::denorm_min();
  tiny.CurrentLevel = DataGame::MAX_LEVEL;
  // Played() with its counts brought into 0 to MAX_COUNT. Left as they were, they would be listed
  // in badValues and read back as defaults.
  DataGame counted = Played();
  counted.NumUndo = 0;
  counted.Coin = DataGame::MAX_COUNT;
  counted.WinCount = DataGame::MAX_COUNT;
  for (const DataGame& d : {DataGame(), counted, infinite, largest, tiny}) {
    auto result = DataGameXml::Read(Rendered(d));
    ASSERT_TRUE(result.record) << result.error;
    EXPECT_TRUE(result.badValues.empty());
    EXPECT_EQ(Rendered(*result.record), Rendered(d));
  }
}

TEST(DataGameXml, FloatsAreWrittenAsTheShortestPlainDecimalThatRoundTrips) {
  struct Case {
    float value;
    const char* text;
  };
  // The text needs only enough digits to lead back to the same float. Floats near 123456792 lie 8
  // apart, so "123456790" still rounds to it, and one digit is enough for 1e-45. Exponents are
  // never written, which is why the largest float comes out as a long row of zeros.
  for (Case c :
       {Case{100, "100"}, Case{110, "110"}, Case{45, "45"}, Case{30.5f, "30.5"}, Case{0, "0"}, Case{-0.0f, "-0"},
        Case{1e6f, "1000000"}, Case{86400, "86400"}, Case{0.1f, "0.1"}, Case{2.5e-5f, "0.000025"},
        Case{-1234.5f, "-1234.5"}, Case{1e-45f, "0.000000000000000000000000000000000000000000001"},
        Case{std::numeric_limits<float>::max(), "340282350000000000000000000000000000000"},
        Case{123456792, "123456790"}}) {
    DataGame d;
    d.GameConfig.TimeCanWatchAds = c.value;
    std::string text = Rendered(d);
    std::string element = std::string("<TimeCanWatchAds>") + c.text + "</TimeCanWatchAds>";
    // The search includes both tags, so extra digits on either side of the number fail it. It is
    // also the only check on the sign of -0, as the comparison of floats below takes -0 and 0 as
    // equal.
    EXPECT_NE(text.find(element), std::string::npos) << element << " in\n" << text;
    auto back = DataGameXml::Read(text);
    ASSERT_TRUE(back.record);
    EXPECT_TRUE(back.badValues.empty()) << c.text;
    EXPECT_EQ(back.record->GameConfig.TimeCanWatchAds, c.value) << c.text;
  }
}

TEST(DataGameXml, ALevelIndexIsReadExactlyUpToTheLargestAndAnyOtherIsUnreadable) {
  DataGame d;
  std::string text;
  // Every level below 2000 is tried and from there every seventh, which lands exactly on 100000
  // after about 16000 readings.
  for (int level = 0; level <= 100000; level += level < 2000 ? 1 : 7) {
    d.CurrentLevel = level;
    // The same string is passed each time, so WriteTo must replace its contents. Text left from
    // the previous level would make a second root, which the reader refuses.
    DataGameXml::WriteTo(d, text);
    auto back = DataGameXml::Read(text);
    ASSERT_TRUE(back.record && back.badValues.empty()) << level;
    ASSERT_EQ(back.record->CurrentLevel, level);
  }
  for (int level : {100000, 1000000, DataGame::MAX_LEVEL}) {
    d.CurrentLevel = level;
    EXPECT_EQ(DataGameXml::Read(Rendered(d)).record->CurrentLevel, level);
  }
  // The bad values are negative numbers, numbers above the limit, one too large for a 32-bit int,
  // and forms other than plain decimal digits.
  for (const char* bad : {"-1", "-2147483648", "1000000001", "2147483647", "2147483648", "-0x1", "1e3"}) {
    auto back =
        DataGameXml::Read(std::string("<DataGame><Coin>7</Coin><CurrentLevel>") + bad + "</CurrentLevel></DataGame>");
    ASSERT_TRUE(back.record) << bad;
    // Comparing the whole list also shows that nothing else was complained about, and Coin, which
    // stands before the bad value, keeps its 7.
    EXPECT_EQ(back.badValues, std::vector<std::string>{"CurrentLevel"}) << bad;
    EXPECT_EQ(back.record->CurrentLevel, 0) << bad;
    EXPECT_EQ(back.record->Coin, 7) << bad;
  }
}

// Coins, undos and gift-bar wins are counts: a negative one (an undo that could never be used
// again, no ad offered) or one past MAX_COUNT (an addition that would wrap) is unreadable.
TEST(DataGameXml, ACountOutsideZeroToTheLargestIsUnreadableAndKeepsItsDefault) {
  struct Case {
    const char* field;
    // The default for undos is 5, not 0, which tells a kept default from a value that was merely
    // cleared.
    int fallback;
  } fields[] = {{"Coin", 0}, {"NumUndo", 5}, {"WinCount", 0}};
  for (const Case& field : fields) {
    for (const char* bad : {"-1", "-500", "1000000001", "2147483647", "2147483648"}) {
      std::string name = field.field;
      auto back = DataGameXml::Read("<DataGame><CurrentLevel>7</CurrentLevel><" + name + ">" + bad + "</" + name +
                                    "></DataGame>");
      ASSERT_TRUE(back.record) << name << " " << bad;
      EXPECT_EQ(back.badValues, std::vector<std::string>{name}) << bad;
      const DataGame& d = *back.record;
      EXPECT_EQ(name == "Coin"      ? d.Coin
                : name == "NumUndo" ? d.NumUndo
                                    : d.WinCount,
                field.fallback)
          << name << " " << bad;
      EXPECT_EQ(d.CurrentLevel, 7);
    }
    // Both ends of the range are themselves valid.
    for (int good : {0, 1, DataGame::MAX_COUNT}) {
      std::string name = field.field, text = std::to_string(good);
      auto back = DataGameXml::Read("<DataGame><" + name + ">" + text + "</" + name + "></DataGame>");
      EXPECT_TRUE(back.badValues.empty()) << name << " " << good;
    }
  }
}

TEST(DataGame, AdditionsToACountStopAtItsEnds) {
  struct Case {
    // In the second case a plain int sum would be 2147483800, past the largest int, so the limit
    // has to be applied without forming that sum in an int. The third case starts above its limit
    // and is brought down to it. 300 - 500 stops at 0 instead of going to -200.
    int count, amount, most, expected;
  } cases[] = {{DataGame::MAX_COUNT - 100, 200, DataGame::MAX_COUNT, DataGame::MAX_COUNT},
               {2147483600, 200, 2147483647, 2147483647},
               {2147483647, 2147483647, DataGame::MAX_COUNT, DataGame::MAX_COUNT},
               {300, -500, DataGame::MAX_COUNT, 0},
               {500, -500, DataGame::MAX_COUNT, 0},
               {7, 1, DataGame::MAX_LEVEL, 8}};
  for (const Case& c : cases) {
    int count = c.count;
    DataGame::AddCapped(count, c.amount, c.most);
    EXPECT_EQ(count, c.expected) << c.count << " + " << c.amount;
  }
}

// One irregular text that must still read without complaint, with the checks its record has to
// pass. `what` names the case when one fails.
struct Tolerance {
  const char* what;
  std::string text;
  std::function<void(const DataGame&)> check;
};

TEST(DataGameXml, ReaderToleratesOrderUnknownsAndMissingParts) {
  const Tolerance cases[] = {
      {"any element order", Document("<WinCount>4</WinCount><Coin>77</Coin><IsSound>false</IsSound>"),
       [](const DataGame& d) {
         EXPECT_EQ(d.WinCount, 4);
         EXPECT_EQ(d.Coin, 77);
         EXPECT_FALSE(d.IsSound);
         // The text has no NumUndo, so this is the default, untouched by the elements around it.
         EXPECT_EQ(d.NumUndo, 5);
       }},
      {"unknown elements, attributes, comments", Document("<Gems a='1'>9</Gems><!-- note --><Coin x=\"y\">3</Coin>"),
       [](const DataGame& d) { EXPECT_EQ(d.Coin, 3); }},
      {"missing GameConfig", Document("<Coin>1</Coin>"),
       [](const DataGame& d) {
         EXPECT_EQ(d.GameConfig.TimeCanWatchAds, 45.0f);
         EXPECT_TRUE(d.GameConfig.ShowAdResumeGame);
         EXPECT_TRUE(d.GameConfig.ArdelLevel);
       }},
      {"GameConfig lacking children", Document("<GameConfig><ArdelLevel>false</ArdelLevel></GameConfig>"),
       [](const DataGame& d) {
         EXPECT_EQ(d.GameConfig.TimeCanWatchAds, 45.0f);
         EXPECT_FALSE(d.GameConfig.ArdelLevel);
       }},
      {"empty TubeStatus", Document("<TubeStatus />"),
       [](const DataGame& d) {
         // An array that is present but empty reads as empty, while one that is absent keeps its
         // twenty default flags. Making an empty array usable again is left to Preference, not to
         // the reader.
         EXPECT_TRUE(d.TubeStatus.empty());
         EXPECT_EQ(d.ThemeStatus.size(), 20u);
       }},
      {"flags as listed", Document("<ThemeStatus><boolean>false</boolean><other/><boolean>1</boolean></ThemeStatus>"),
       [](const DataGame& d) {
         // The foreign element between the flags takes up no position, and "1" counts as true.
         EXPECT_EQ(d.ThemeStatus, (std::vector<bool>{false, true}));
       }},
      {"whitespace around values", Document("\n  <CurrentLevel>\n 12 \t</CurrentLevel>\n  <IsMusic> false </IsMusic>"),
       [](const DataGame& d) {
         EXPECT_EQ(d.CurrentLevel, 12);
         EXPECT_FALSE(d.IsMusic);
       }},
      {"no declaration, namespaced root", "<DataGame xmlns:xsi='x'><Coin>+8</Coin></DataGame>",
       [](const DataGame& d) { EXPECT_EQ(d.Coin, 8); }},
      {"later duplicate wins", Document("<Coin>1</Coin><Coin>2</Coin>"),
       [](const DataGame& d) { EXPECT_EQ(d.Coin, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = DataGameXml::Read(c.text);
    ASSERT_TRUE(result.record) << result.error;
    // Unknown elements and missing parts are not bad values. Only a known element with unusable
    // text is listed.
    EXPECT_TRUE(result.badValues.empty());
    c.check(*result.record);
  }
}

TEST(DataGameXml, UnreadableValuesKeepDefaultsAndAreNamed) {
  // Each bad value fails in its own way: trailing letters, a number too large for an int, a word
  // that is no flag, 1e39 above the largest float of about 3.4e38, and a flag in capitals.
  auto result = DataGameXml::Read(
      Document("<Coin>12x</Coin><CurrentLevel>99999999999</CurrentLevel><NumUndo>7</NumUndo>"
               "<TubeStatus><boolean>true</boolean><boolean>yes</boolean></TubeStatus>"
               "<GameConfig><TimeCanWatchAds>1e39</TimeCanWatchAds></GameConfig><IsMusic>TRUE</IsMusic>"));
  ASSERT_TRUE(result.record);
  // Names come in document order. A nested value is given by its path, and a flag by its position
  // counted from 0, so boolean[1] is the second one.
  EXPECT_EQ(result.badValues, (std::vector<std::string>{"Coin", "CurrentLevel", "TubeStatus/boolean[1]",
                                                        "GameConfig/TimeCanWatchAds", "IsMusic"}));
  EXPECT_EQ(result.record->Coin, 0);
  EXPECT_EQ(result.record->CurrentLevel, 0);
  EXPECT_EQ(result.record->NumUndo, 7);
  // The unreadable flag holds its place as false, so the flags after it would keep their
  // positions.
  EXPECT_EQ(result.record->TubeStatus, (std::vector<bool>{true, false}));
  EXPECT_EQ(result.record->GameConfig.TimeCanWatchAds, 45.0f);
  EXPECT_TRUE(result.record->IsMusic);
}

TEST(DataGameXml, RefusesWhatIsNotARecord) {
  // The text with a NUL is built with its length, 10 + 1 + 11 = 22 characters, because a plain C
  // string would end at the NUL. The bad entity names a number beyond the last Unicode character.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"blank", " \n\t"},
      {"plain text", "coins: 12"},
      {"another root", "<Save><Coin>1</Coin></Save>"},
      {"two roots", "<DataGame></DataGame><DataGame></DataGame>"},
      {"mismatched closing tag", Document("<Coin>1</Coim>")},
      {"unclosed", "<DataGame><Coin>1</Coin>"},
      {"NUL inside", std::string("<DataGame>\0</DataGame>", 22)},
      {"trailing text", Document("") + "x"},
      {"bad entity", Document("<Coin>&#xFFFFFFFF;</Coin>")},
  };
  for (const auto& [what, text] : cases) {
    auto result = DataGameXml::Read(text);
    EXPECT_FALSE(result.record) << what;
    EXPECT_FALSE(result.error.empty()) << what;
  }
}

// Even the loss of the last character has to be noticed. That works because the written text ends
// with the closing tag; after a trailing newline, the cut that removed only the newline would
// still be a whole record.
TEST(DataGameXml, EveryTruncationOfARealRecordIsRefused) {
  std::string text = Rendered(Played());
  for (std::size_t n = 0; n < text.size(); ++n)
    ASSERT_FALSE(DataGameXml::Read(std::string_view(text).substr(0, n)).record) << "cut at " << n;
}

// No single outcome is demanded of a flip, since many leave a well-formed record: flipping the
// lowest bit of the '3' in level 123 gives '2' and so level 122. What matters is that every
// reading returns.
TEST(DataGameXml, EveryFlippedBitReadsWithoutHarm) {
  std::string text = Rendered(Played());
  int refused = 0, damaged = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = text;
      flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
      auto result = DataGameXml::Read(flipped);
      if (!result.record)
        ++refused;
      else if (!result.badValues.empty())
        ++damaged;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(damaged, 0);
}

// Gives `depth` elements inside the root, so the text as a whole is depth + 1 levels deep.
std::string Nested(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += "<a>";
    close += "</a>";
  }
  return "<DataGame>" + open + close + "</DataGame>";
}

TEST(DataGameXml, DeepNestingIsRefusedBeforeParsing) {
  // With the root counted, MAX_DEPTH - 1 inner elements reach exactly the limit and still read.
  // One more goes over it.
  EXPECT_TRUE(DataGameXml::Read(Nested(DataGameXml::MAX_DEPTH - 1)).record);
  EXPECT_FALSE(DataGameXml::Read(Nested(DataGameXml::MAX_DEPTH)).record);
  // A parser that calls itself for each level could run out of stack on this. The error text shows
  // that it was the depth check that refused it.
  auto deep = DataGameXml::Read(Nested(100000));
  EXPECT_FALSE(deep.record);
  EXPECT_NE(deep.error.find("nested deeper"), std::string::npos) << deep.error;
  // Unclosed opens nest as deep as closed ones.
  std::string unclosed;
  for (int i = 0; i < 100000; ++i) unclosed += "<a>";
  EXPECT_FALSE(DataGameXml::Read("<DataGame>" + unclosed).record);
}

TEST(DataGameXml, DepthScanSeesThroughMarkupThatHidesTags) {
  // Forty open elements are well over the limit of 16 used below, so a scan that is not misled
  // must report them.
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "<a>";
  // Each opening could throw a simple scan off. Taking the quoted "/>" for the end of the tag, for
  // example, would make the root look self-closing and the count wrong from there on.
  const std::pair<const char*, std::string> hiding[] = {
      {"quoted self-close in an attribute", "<DataGame b=\"/>\">" + deep},
      {"quoted '>' in an attribute", "<DataGame b='>'>" + deep},
      {"'>' inside a document type's internal subset", "<!DOCTYPE x [ > <y z=\" ]>" + deep + "\">"},
      {"comment then elements", "<!-- <b/> -->" + deep},
  };
  for (const auto& [what, text] : hiding) EXPECT_TRUE(DataGameXml::NestedDeeperThan(text, 16)) << what;
  // The opposite mistake: with a limit of 1, only the outer element may count. A self-closing
  // child adds no level, and tags inside a comment, CDATA or a processing instruction are plain
  // text.
  const std::pair<const char*, std::string> flat[] = {
      {"self-closing elements", "<a><b/><b /><b x='1'/></a>"},
      {"tags inside a comment", "<a><!-- <b><b><b> --></a>"},
      {"tags inside CDATA", "<a><![CDATA[<b><b><b>]]></a>"},
      {"processing instruction", "<?xml version='1.0'?><a><?pi <b><b> ?></a>"},
  };
  for (const auto& [what, text] : flat) EXPECT_FALSE(DataGameXml::NestedDeeperThan(text, 1)) << what;
}

}  // namespace
