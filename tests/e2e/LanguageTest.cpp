// Each language's table against the English one (every key, no stray key, the same places to
// fill), every character drawn by the game's fonts as its outline says, and every text of every
// screen inside its rectangle in every language.
#include <map>
#include <set>

#include <stb/stb_truetype.h>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/headless/Driver.h"
#include "engine/render/Font.h"
#include "engine/ui/LayoutScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/app/DataDirectory.h"
#include "game/core/PlayProgress.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/CalendarDate.h"
#include "game/state/Preference.h"
#include "game/ui/BoardNotice.h"
#include "game/ui/SaveNotice.h"
#include "tests/e2e/ProductFixture.h"

namespace e2e {
namespace {

// The places to fill in a text: "{store}", "{value}".
std::set<std::string> Places(const std::string& text) {
  std::set<std::string> out;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    std::size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    out.insert(text.substr(open, close - open + 1));
  }
  return out;
}

std::vector<char32_t> Codepoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(engine::NextCodepoint(text, pos));
  return out;
}

bool IsBlank(char32_t cp) { return cp == ' ' || cp == '\n' || cp == 0x3000; }

TEST(LanguageTables, EveryTableHasEveryKeyOfEnglishAndTheSamePlaces) {
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  const std::vector<std::string> keys = Language::Keys();
  ASSERT_GT(keys.size(), 30u);
  ASSERT_GE(Language::Codes().size(), 8u);
  for (const std::string& code : Language::Codes()) {
    SCOPED_TRACE(code);
    for (const std::string& key : keys) {
      const std::string text = Language::TextIn(code, key);
      EXPECT_FALSE(text.empty()) << key;
      EXPECT_EQ(Places(text), Places(Language::TextIn(Language::ENGLISH, key))) << key;
    }
    EXPECT_NE(Language::NativeName(code), Language::NativeName(code == "en" ? "es" : "en"));
  }
}

// The ink of a glyph two ways: the distance field in the atlas (texels inside the outline) and a
// plain rasterisation of the font file that has it, at the atlas's scale. A curve the distance
// field cannot read (a cubic one) leaves it far from the outline.
struct Ink {
  int field = 0, plain = 0;
};

class FontFiles {
 public:
  FontFiles() {
    for (const std::string& name : {std::string("Fonts/Quicksand-Bold"), engine::Font::FallbackResources()[0],
                                    engine::Font::FallbackResources()[1]}) {
      auto bytes = engine::Resources::LoadBytes(name, {".ttf"});
      if (!bytes) continue;
      _bytes.push_back(std::make_unique<std::string>(std::move(*bytes)));
      stbtt_fontinfo info;
      const auto* data = reinterpret_cast<const unsigned char*>(_bytes.back()->data());
      if (stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) _fonts.push_back(info);
    }
  }
  std::size_t count() const { return _fonts.size(); }
  Ink InkOf(char32_t cp) {
    Ink ink;
    const engine::Glyph& glyph = engine::Font::Default()->GetGlyph(cp);
    const auto& atlas = engine::Font::Default()->atlasPixels();
    const int size = engine::Font::Default()->atlasSize();
    for (int y = glyph.atlasY; y < glyph.atlasY + glyph.atlasH; ++y)
      for (int x = glyph.atlasX; x < glyph.atlasX + glyph.atlasW; ++x)
        ink.field += atlas[static_cast<std::size_t>(y) * size + x] >= 128;
    for (stbtt_fontinfo& font : _fonts) {
      if (!stbtt_FindGlyphIndex(&font, static_cast<int>(cp))) continue;
      float scale = stbtt_ScaleForMappingEmToPixels(&font, engine::Font::kAtlasPixelsPerEm);
      int w = 0, h = 0;
      unsigned char* bitmap =
          stbtt_GetCodepointBitmap(&font, scale, scale, static_cast<int>(cp), &w, &h, nullptr, nullptr);
      for (int i = 0; i < w * h; ++i) ink.plain += bitmap[i] >= 128;
      stbtt_FreeBitmap(bitmap, nullptr);
      break;
    }
    return ink;
  }

 private:
  std::vector<std::unique_ptr<std::string>> _bytes;
  std::vector<stbtt_fontinfo> _fonts;
};

TEST(LanguageTables, EveryCharacterOfEveryTableIsDrawnAsItsOutlineSays) {
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  FontFiles files;
  ASSERT_EQ(files.count(), 3u) << "the main font and both fallbacks";
  std::map<char32_t, std::string> used;
  for (const std::string& code : Language::Codes())
    for (const std::string& key : Language::Keys())
      for (char32_t cp : Codepoints(Language::TextIn(code, key))) used.emplace(cp, code + " " + key);
  for (const auto& [cp, where] : used) {
    if (IsBlank(cp)) continue;
    EXPECT_TRUE(engine::Font::Default()->Covers(cp)) << "U+" << std::hex << static_cast<int>(cp) << " of " << where;
    Ink ink = files.InkOf(cp);
    EXPECT_GT(ink.field, 0) << "U+" << std::hex << static_cast<int>(cp) << " of " << where << " draws nothing";
    EXPECT_NEAR(ink.field, ink.plain, 0.25 * ink.plain + 12)
        << "U+" << std::hex << static_cast<int>(cp) << " of " << where;
  }
}

// Every text shown now (active, following the language) inside its rectangle; a text may shrink,
// but not below half its authored size.
void ExpectTextsFit(const std::string& screen) {
  std::vector<LocalizedText*> labels;
  for (auto& root : engine::World::Get().roots()) root->GetComponentsInChildren<LocalizedText>(labels, false);
  ASSERT_FALSE(labels.empty()) << screen;
  for (LocalizedText* localized : labels) {
    auto* text = localized->gameObject()->GetComponent<engine::ui::Text>();
    auto* rt = engine::ui::RectTransform::Of(localized->transform());
    ASSERT_TRUE(text && rt);
    const engine::Vector2 box = rt->size();
    const std::string where = screen + " " + localized->Key + " '" + text->text() + "'";
    EXPECT_LE(text->preferredWidth(), box.x + 0.5f) << where;
    if (localized->Wrap) {
      EXPECT_LE(text->preferredHeight(), box.y + 0.5f) << where;
    }
    EXPECT_GE(text->fontSize() * 2, localized->BaseFontSize) << where << " shrank to " << text->fontSize();
    // The glyphs as drawn inside the rectangle (its own units), with a unit's slack for rounding.
    const engine::Rect rect = rt->rect(), ink = text->InkIn(rect);
    if (ink.width > 0) {
      EXPECT_TRUE(ink.x >= rect.x - 1 && ink.xMax() <= rect.xMax() + 1 && ink.y >= rect.y - 1 &&
                  ink.yMax() <= rect.yMax() + 1)
          << where << ": ink " << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height << " in " << rect.x
          << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
  }
}

// Buttons with an icon and a word: each word's box clear of its icon, every word inside its box,
// and the words of one row of siblings at one size. `pairs`: {word path, icon path}.
void ExpectWordsBesideIcons(const std::string& screen,
                            std::initializer_list<std::pair<std::string, std::string>> pairs) {
  std::set<int> sizes;
  for (const auto& [wordPath, iconPath] : pairs) {
    engine::GameObject* word = engine::Driver::FindPath(wordPath);
    engine::GameObject* icon = engine::Driver::FindPath(iconPath);
    ASSERT_TRUE(word && icon) << screen << " " << wordPath;
    auto bounds = [](engine::GameObject* object) {
      return engine::ui::RectTransformUtility::ProjectedBounds(engine::ui::RectTransform::Of(object->transform()),
                                                               &engine::ui::LayoutScreen::WorldToLayout);
    };
    const engine::Rect a = bounds(word), b = bounds(icon);
    const bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
    EXPECT_TRUE(apart) << screen << " " << wordPath << " lies over its icon";
    auto* text = word->GetComponent<engine::ui::Text>();
    EXPECT_LE(text->preferredWidth(), engine::ui::RectTransform::Of(word->transform())->size().x + 0.5f)
        << screen << " " << wordPath << " '" << text->text() << "'";
    sizes.insert(text->fontSize());
  }
  EXPECT_EQ(sizes.size(), 1u) << screen << ": sibling words at " << sizes.size() << " sizes";
}

class LanguageLayoutTest : public ProductTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LanguageLayoutTest, EveryTextFitsItsRectangleOnEveryScreen) {
  Language::Set(GetParam());
  Step();
  ExpectTextsFit("play");
  OpenSettings();
  ExpectTextsFit("settings");
  Do("tap DialogSetting/ButtonCredits");
  Wait(0.3f);
  ExpectTextsFit("credits");
  Do("tap DialogCredits/ButtonClose");
  Do("tap DialogSetting/ButtonPrivacy");
  Wait(0.3f);
  ExpectTextsFit("privacy");
  Do("tap DialogPrivacy/ButtonClose");
  Do("tap DialogSetting/ButtonClose");
  Do("tap ButtonMenu");
  Wait(0.4f);
  ExpectTextsFit("options");
  ExpectWordsBesideIcons("options", {{"DialogOption/ButtonSetting/Label", "DialogOption/ButtonSetting/Icon"},
                                     {"DialogOption/ButtonShop/Label", "DialogOption/ButtonShop/Icon"},
                                     {"DialogOption/ButtonRate/Label", "DialogOption/ButtonRate/Icon"}});
  Do("tap DialogOption/ButtonShop");
  Wait(0.4f);
  ExpectTextsFit("shop");
  ExpectWordsBesideIcons("shop", {{"DialogShop/ButtonTube/TextTube", "DialogShop/ButtonTube/ImageIconTube"},
                                  {"DialogShop/ButtonThemes/TextTheme", "DialogShop/ButtonThemes/ImageIconTheme"}});
  Do("tap DialogShop/ButtonThemes");
  Step();
  ExpectTextsFit("shop themes");
  Do("tap DialogShop/ButtonHome");
  Data().WinCount = 9;
  Board({{5, 5, 5, -1}, {5, -1, -1, -1}}, 1);
  Do("bottle 1");
  Do("bottle 0");
  Wait(4);
  ASSERT_TRUE(State()["dialogs"]["WinPopup"]);
  ExpectTextsFit("victory");
  Do("tap ButtonNext");
  Wait(0.5f);
  OpenSettings();
  Do("tap DialogSetting/ButtonStats");
  Wait(0.4f);
  ExpectTextsFit("statistics");
  Do("tap DialogStats/ButtonCalendar");
  Wait(0.4f);
  ExpectTextsFit("calendar");
  Do("tap DialogDaily/ButtonPlay");
  Wait(0.4f);
  ExpectTextsFit("daily board");
  Board({{5, 5, 5, -1}, {5, -1, -1, -1}}, 1);
  Do("bottle 1");
  Do("bottle 0");
  Wait(4);
  ASSERT_TRUE(State()["dialogs"]["WinPopup"]);
  ExpectTextsFit("daily victory");
  Do("tap ButtonShare");
  ExpectTextsFit("daily victory shared");
  Do("tap ButtonNext");
  Wait(0.5f);
  Do("tap DialogDaily/ButtonClose");
  Do("tap ButtonMap");
  Wait(0.4f);
  ExpectTextsFit("level map");
  Do("tap DialogMap/ButtonClose");
  // The labels of a replay and of a shared board, and why a code did not open.
  Play()->PlayProgress->StartReplay(0);
  ExpectTextsFit("replay");
  Play()->PlayProgress->StartShared(Play()->PlayProgress->LaidOut());
  ExpectTextsFit("shared board");
  for (const char* problem :
       {"code.malformed", "code.damaged", "code.version", "code.invalid", "code.unsolvable", "code.unproven"}) {
    Play()->PlayProgress->BoardNotice->Show(problem);
    ExpectTextsFit(std::string("board notice ") + problem);
  }
  Play()->PlayProgress->EndSide();
  // The notice that progress is not kept, with each of its lines.
  Preference::Instance()->StopSaves("a test", Preference::CANNOT_SAVE);
  Wait(0.5f);
  std::vector<SaveNotice*> notices;
  for (auto& root : engine::World::Get().roots()) root->GetComponentsInChildren<SaveNotice>(notices, false);
  ASSERT_EQ(notices.size(), 1u);
  ASSERT_TRUE(notices[0]->shown());
  for (const char* line : {Preference::CANNOT_SAVE, Preference::ANOTHER_COPY_SAVED, Preference::ANOTHER_TAB_PLAYING,
                           ANOTHER_COPY_PLAYING}) {
    LocalizedText::Show(notices[0]->Message, line);
    ExpectTextsFit(std::string("save notice ") + line);
  }
}

// Texts made of a table's words and the game's numbers and dates are made again when the language
// changes, while they are shown.
TEST_F(ProductTest, TextsWithNumbersAndDatesRedrawInTheNewLanguage) {
  CalendarDate::FixToday(CalendarDate::Parse("2026-12-30"));
  Step();
  Do("tap ButtonDaily");
  Wait(0.4f);
  Do("tap DialogDaily/ButtonPlay");
  Step();
  OpenSettings();
  Do("tap DialogSetting/ButtonStats");
  Wait(0.4f);
  Do("tap DialogStats/ButtonCalendar");
  Wait(0.4f);
  auto text = [&](const std::string& path) { return Do("tree " + path)["nodes"][0]["text"].get<std::string>(); };
  EXPECT_EQ(text("TextLevel"), "DAILY · DEC 30");
  EXPECT_EQ(text("DialogDaily/TextMonth"), "DECEMBER 2026");
  EXPECT_EQ(text("DialogDaily/TextStreak"), "STREAK 0 · BEST 0");
  Language::Set("ja");
  Step();
  EXPECT_EQ(text("TextLevel"), "デイリー・12月30日");
  EXPECT_EQ(text("DialogDaily/TextMonth"), "2026年12月");
  EXPECT_EQ(text("DialogDaily/TextStreak"), "連続0日・最高0日");
  EXPECT_EQ(text("DialogDaily/Weekday0"), "日") << "a Japanese calendar starts on Sunday";
  Language::Set("de");
  Step();
  EXPECT_EQ(text("TextLevel"), "RÄTSEL VOM 30. DEZ.");
  EXPECT_EQ(text("DialogDaily/TextMonth"), "DEZEMBER 2026");
  EXPECT_EQ(text("DialogDaily/Weekday0"), "M") << "a German one on Monday";
  CalendarDate::FixToday(std::nullopt);
}

// The calendar's week starts on the language's first day (Sunday in Japan and, by default, in
// English and Portuguese; Monday elsewhere): 1 December 2026, a Tuesday, sits in that column.
TEST_F(ProductTest, TheCalendarStartsTheWeekOnTheLanguagesFirstDay) {
  struct Case {
    const char* code;
    const char* firstColumn;
    const char* dayOne;
  };
  for (Case c : {Case{"ja", "日", "DialogDaily/Days2/Text"}, Case{"de", "M", "DialogDaily/Days1/Text"},
                 Case{"en", "S", "DialogDaily/Days2/Text"}, Case{"fr", "L", "DialogDaily/Days1/Text"}}) {
    SCOPED_TRACE(c.code);
    Language::Set(c.code);
    Restart();
    CalendarDate::FixToday(CalendarDate::Parse("2026-12-30"));  // a boot starts from the real date
    OpenSettings();
    Do("tap DialogSetting/ButtonStats");
    Wait(0.4f);
    Do("tap DialogStats/ButtonCalendar");
    Wait(0.4f);
    EXPECT_EQ(Do("tree DialogDaily/Weekday0")["nodes"][0]["text"], c.firstColumn);
    EXPECT_EQ(Do("tree " + std::string(c.dayOne))["nodes"][0]["text"], "1");
  }
  CalendarDate::FixToday(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageLayoutTest, ::testing::ValuesIn(Language::Codes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace e2e
