// Numbers and dates as each language writes them: digit grouping, the two dates of every
// language's table, the week's first day by language and region, capitals in every script.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/lang/Language.h"
#include "game/lang/LocaleFormat.h"
#include "game/progress/CalendarDate.h"

namespace {

// The chosen language is shared state, so TearDown returns to English for whichever test comes
// next.
class LocaleFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::SetRoot(TINDALO_ASSET_DIR); }
  void TearDown() override { Language::Choose(Language::ENGLISH, ""); }
};

// One language's expected texts. Grouping is kept for two lengths because a language may group
// five digits and leave four alone, as Spanish does with 12.512 and 1234.
struct Written {
  const char* code;
  const char* grouped;       // 12512
  const char* fourDigits;    // 1234
  const char* newYear;       // 2027-01-01, short
  const char* newYearTitle;  // 2027-01-01, in a title
  const char* month;         // January 2027
  const char* december;      // 2026-12-08, short
};

TEST_F(LocaleFormatTest, NumbersAndDatesInEveryLanguage) {
  const Written table[] = {
      {"en", "12,512", "1,234", "Jan 1", "JAN 1", "JANUARY 2027", "Dec 8"},
      {"es", "12.512", "1234", "1 ene", "1 ENE", "ENERO DE 2027", "8 dic"},
      {"fr", "12\u00a0512", "1\u00a0234", "1er janv.", "1er JANV.", "JANVIER 2027", "8 déc."},
      {"de", "12.512", "1.234", "1. Jan.", "1. JAN.", "JANUAR 2027", "8. Dez."},
      {"it", "12.512", "1.234", "1º gen", "1º GEN", "GENNAIO 2027", "8 dic"},
      {"pt", "12.512", "1.234", "1º jan", "1º JAN", "JANEIRO DE 2027", "8 dez"},
      {"ru", "12\u00a0512", "1\u00a0234", "1 янв.", "1 ЯНВ.", "ЯНВАРЬ 2027", "8 дек."},
      {"ja", "12,512", "1,234", "1月1日", "1月1日", "2027年1月", "12月8日"},
  };
  // A language added to Codes() without a row here stops the test, so none goes unchecked.
  ASSERT_EQ(std::size(table), Language::Codes().size());
  const CalendarDate newYear{2027, 1, 1}, december{2026, 12, 8};
  for (const Written& w : table) {
    SCOPED_TRACE(w.code);
    Language::Choose(w.code, "");
    EXPECT_EQ(LocaleFormat::Number(12512), w.grouped);
    EXPECT_EQ(LocaleFormat::Number(1234), w.fourDigits);
    EXPECT_EQ(LocaleFormat::Number(512), "512");
    EXPECT_EQ(LocaleFormat::Number(-12512), std::string("-") + w.grouped);
    EXPECT_EQ(newYear.ShortText(), w.newYear);
    EXPECT_EQ(newYear.ShortTitle(), w.newYearTitle);
    EXPECT_EQ(newYear.MonthTitle(), w.month);
    EXPECT_EQ(december.ShortText(), w.december);
  }
}

TEST_F(LocaleFormatTest, TheWeekStartsOnTheRegionsFirstDay) {
  struct Case {
    const char* code;
    const char* locales;
    int first;  // 0 Monday, 6 Sunday
  };
  // A region counts only when its entry is in the chosen language: en with de_DE:en_IE takes
  // Ireland's Monday, while de with en_US stays on Monday. With no locale, each language falls
  // back to its own default.
  for (Case c : {Case{"en", "", 6}, Case{"en", "en_US.UTF-8", 6}, Case{"en", "en_GB.UTF-8", 0},
                 Case{"en", "de_DE:en_IE", 0}, Case{"pt", "", 6}, Case{"pt", "pt_BR.UTF-8", 6}, Case{"pt", "pt-PT", 0},
                 Case{"ja", "", 6}, Case{"fr", "", 0}, Case{"fr", "fr_CA", 6}, Case{"es", "es-MX", 6},
                 Case{"es", "es_ES", 0}, Case{"de", "en_US", 0}, Case{"it", "", 0}, Case{"ru", "", 0}}) {
    SCOPED_TRACE(std::string(c.code) + " " + c.locales);
    Language::Choose(c.code, c.locales);
    EXPECT_EQ(LocaleFormat::FirstWeekday(), c.first);
    EXPECT_EQ(LocaleFormat::WeekdayInColumn(0), c.first);
    // The last column wraps round the week: a Sunday start gives (6 + 6) % 7 = 5, which is
    // Saturday.
    EXPECT_EQ(LocaleFormat::WeekdayInColumn(6), (c.first + 6) % 7);
  }
}

TEST(LocaleFormatUpper, CapitalsInEveryScriptTheTablesUse) {
  EXPECT_EQ(LocaleFormat::Upper("déc. janv. févr."), "DÉC. JANV. FÉVR.");
  // ß has no single capital in common use and stays as it is, while ÿ becomes Ÿ, which lies
  // outside the Latin-1 range of the small letter.
  EXPECT_EQ(LocaleFormat::Upper("straße ÿ œ ł"), "STRAßE Ÿ Œ Ł");
  EXPECT_EQ(LocaleFormat::Upper("дек. ёж"), "ДЕК. ЁЖ");
  EXPECT_EQ(LocaleFormat::Upper("12月・1º"), "12月・1º");
  // The literal is split because b is also a hexadecimal digit and would otherwise be read as part
  // of the \xff escape. The byte 0xff cannot occur in valid UTF-8, so it has to pass through
  // unchanged.
  EXPECT_EQ(LocaleFormat::Upper(std::string("a\xff"
                                            "b")),
            std::string("A\xff"
                        "B"))
      << "a stray byte stays";
}

}  // namespace
