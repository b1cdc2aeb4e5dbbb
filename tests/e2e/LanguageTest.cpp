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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutScreen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/aids/BoardAnalyst.h"
#include "game/app/DataDirectory.h"
#include "game/core/PlayProgress.h"
#include "game/core/UIPlay.h"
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

// What is drawn on the screen now, in draw order: each text's ink and each picture's drawn
// rectangle, in layout units, clipped by the masks around it.
struct Drawn {
  engine::GameObject* object = nullptr;
  bool text = false;
  engine::Rect box;   // a text's ink; a picture's drawn rectangle
  engine::Rect rect;  // a text's own rectangle
  float alpha = 1;
  // A picture made for the face it is clipped to (a shine across a button): that face.
  std::optional<engine::Rect> face;
};

engine::Rect Bounds(const engine::Affine& world, const engine::Rect& local) {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (engine::Vector2 c : {engine::Vector2{local.x, local.y}, engine::Vector2{local.xMax(), local.y},
                            engine::Vector2{local.x, local.yMax()}, engine::Vector2{local.xMax(), local.yMax()}}) {
    const engine::Vector2 p = engine::ui::LayoutScreen::WorldToLayout(world.Apply(engine::Vector3(c)));
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// `inner` inside `outer`, with a unit's slack for rounding.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.xMax() <= outer.xMax() + 1 &&
         inner.yMax() <= outer.yMax() + 1;
}

// Two boxes sharing more than a sliver (two units either way: antialiased edges may touch).
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect i = Intersect(a, b);
  return i.width > 2 && i.height > 2;
}

class DrawnCollector final : public engine::ui::UiTreeVisitor {
 public:
  std::vector<Drawn> items;
  void OnGraphic(engine::ui::Graphic* graphic, const engine::Affine& world, const engine::Rect& rect,
                 bool drawn) override {
    if (!drawn || graphic->alpha() < 0.05f) return;
    Drawn item{graphic->gameObject(), false, {}, {}, graphic->alpha(), std::nullopt};
    if (auto* text = dynamic_cast<engine::ui::Text*>(graphic)) {
      const engine::Rect ink = text->InkIn(rect);
      if (ink.width <= 0) return;
      item.text = true;
      item.box = Bounds(world, ink);
      item.rect = Bounds(world, rect);
    } else if (auto* image = dynamic_cast<engine::ui::Image*>(graphic)) {
      item.box = Bounds(world, image->DrawnRect(rect));
    } else {
      item.box = Bounds(world, rect);
    }
    if (!_clips.empty()) {
      if (graphic->transform()->parent() == _faces.back()->transform()) item.face = _clips.back();
      const engine::Rect clipped = Intersect(item.box, _clips.back());
      if (clipped.width <= 0 || clipped.height <= 0) return;  // scrolled out of its view
      if (!item.text) item.box = clipped;
    }
    items.push_back(item);
  }
  void OnMaskBegin(engine::ui::Mask* mask, const engine::Affine& world, const engine::Rect& rect) override {
    engine::Rect clip = Bounds(world, rect);
    if (!_clips.empty()) clip = Intersect(clip, _clips.back());
    _clips.push_back(clip);
    _faces.push_back(mask->gameObject());
  }
  void OnMaskEnd(engine::ui::Mask*) override {
    _clips.pop_back();
    _faces.pop_back();
  }

 private:
  std::vector<engine::Rect> _clips;
  std::vector<engine::GameObject*> _faces;
};

std::string Describe(const Drawn& d) {
  std::string out = d.object->path();
  if (d.text) out += " '" + d.object->GetComponent<engine::ui::Text>()->text() + "'";
  return out;
}

// No two texts drawn over each other, nor a text and a picture, on the screen now. A text laid
// wholly on a picture drawn before it (a button's face, a badge, a panel) is on its backing, and a
// picture clipped to a face (a shine across a button) counts as that face; where a layer drawn between two things (a
// dialog's dimmer or panel) covers the place they share, the one beneath is out of play on this screen. A picture drawn
// over part of a text is a fault.
void ExpectNothingOverlaps(const std::string& screen) {
  DrawnCollector collector;
  engine::ui::WalkUi(collector);
  const std::vector<Drawn>& items = collector.items;
  auto hidden = [&](std::size_t below, std::size_t above, const engine::Rect& place) {
    for (std::size_t k = below + 1; k < above; ++k)
      if (!items[k].text && items[k].alpha >= 0.3f && Inside(place, items[k].box)) return true;
    return false;
  };
  // Every text drawn, a table's or a number, inside its own rectangle.
  for (const Drawn& item : items) {
    if (item.text) {
      EXPECT_TRUE(Inside(item.box, item.rect)) << screen << ": " << Describe(item) << " leaves its box";
    }
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Drawn &a = items[i], &b = items[j];
      if ((!a.text && !b.text) || !Overlap(a.box, b.box)) continue;
      if (hidden(i, j, Intersect(a.box, b.box))) continue;
      if (!a.text && Inside(b.box, a.face.value_or(a.box))) continue;              // a text on its backing
      if (a.text && !b.text && b.alpha >= 0.3f && Inside(a.box, b.box)) continue;  // under a later layer
      EXPECT_FALSE(true) << screen << ": " << Describe(b) << " is drawn over " << Describe(a);
    }
}

// Every text shown now (active, following the language) inside its rectangle; a text may shrink,
// but not below half its authored size.
void ExpectTextsFit(const std::string& screen) {
  ExpectNothingOverlaps(screen);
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

// A label allowed two lines breaks where its lines come out most even, and only when that keeps it
// clearly larger than one line would; a single word, or a text that fits, stays on one line.
TEST(TwoLineLabels, BreakEvenlyAndOnlyWhereItKeepsTheTextLarger) {
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  EXPECT_EQ(LocalizedText::SplitInTwo("UN DEUX TROIS QUATRE", 50), "UN DEUX\nTROIS QUATRE");
  EXPECT_EQ(LocalizedText::SplitInTwo("WORD", 50), "WORD");
  const std::string split = LocalizedText::SplitInTwo("もう一度遊ぶ", 50);
  ASSERT_NE(split.find('\n'), std::string::npos);
  EXPECT_NE(split.substr(split.find('\n') + 1).rfind("ー", 0), 0u) << "a prolonged sound never starts a line";
  struct Case {
    const char* text;
    float width;
    bool twoLines;
    bool fullSize;
  };
  const float wide = engine::ui::Text::PreferredWidth("UN DEUX TROIS QUATRE", 50);
  for (Case c :
       {Case{"UN DEUX TROIS QUATRE", wide * 0.7f, true, true}, Case{"UN DEUX TROIS QUATRE", wide + 1, false, true},
        Case{"CONFIDENTIALITÉ", engine::ui::Text::PreferredWidth("CONFIDENTIALITÉ", 50) * 0.6f, false, false},
        Case{"UN DEUX TROIS QUATRE", wide * 0.95f, false, false}}) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    engine::ui::Text label;
    LocalizedText::Fit(&label, c.text, 50, {c.width, 140}, false, 2);
    EXPECT_EQ(label.text().find('\n') != std::string::npos, c.twoLines) << label.text();
    EXPECT_EQ(label.fontSize() == 50, c.fullSize) << label.fontSize();
    EXPECT_LE(label.preferredWidth(), c.width);
    EXPECT_LE(label.preferredHeight(), 140);
  }
}

class LanguageLayoutTest : public ProductTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LanguageLayoutTest, EveryTextFitsItsRectangleOnEveryScreen) {
  Language::Set(GetParam());
  Start();  // the loading cover again, in this language
  Step(2);
  ASSERT_TRUE(State()["dialogs"]["DialogLoad"]);
  ExpectTextsFit("load");
  StartToBoard();
  ExpectTextsFit("play");  // the first level's tutorial ring and word
  Do("hint");
  ExpectTextsFit("hint");
  Do("bottle 0");
  Do("bottle 0");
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
  ExpectTextsFit("level 2 tip");
  Do("hint");
  ExpectTextsFit("level 2 hint");
  Do("bottle 0");
  Do("bottle 0");
  // A dead board: no pour left and the extra bottle used.
  Board({{0, 1, 0, 1}, {1, 0, 1, 0}}, 2);
  Play()->UiPlay->ButtonMoreBotte->SetInteractable(false);
  Step();
  engine::FindObjectOfType<BoardAnalyst>()->Await(10);
  Wait(0.5f);
  ASSERT_TRUE(State()["aids"]["noMoves"]);
  ExpectTextsFit("no moves");
  Play()->StartGame();
  Wait(0.3f);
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
