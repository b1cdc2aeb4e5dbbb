/*
 * Checks fonts from raw bytes to atlas pixels: measuring, decoding UTF-8, drawing glyphs into a
 * growing atlas and adding fallback faces later. Glyphs are drawn on request and then kept, and
 * atlasVersion tells whether the pixels have changed since. Several tests use the shared default
 * font, so glyphs drawn by one can already be there in the next. The tests that need a fresh atlas
 * load their own font from bytes and skip when the font file is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "engine/core/Resources.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

TEST(Font, DefaultLoadsAndMeasuresLinearly) {
  Font* font = Font::Default();
  ASSERT_NE(font, nullptr);
  ASSERT_TRUE(font->loaded()) << Font::DefaultMissingMessage();
  float w10 = font->MeasureWidth("Level 12", 10);
  EXPECT_GT(w10, 10);
  EXPECT_LT(w10, 80);
  // Four times the size gives four times the width, so one measurement can be scaled to other
  // sizes.
  EXPECT_NEAR(font->MeasureWidth("Level 12", 40), 4 * w10, 1e-3f);
  EXPECT_FLOAT_EQ(font->MeasureWidth("", 40), 0);
  EXPECT_GT(font->MeasureWidth("WWW", 10), font->MeasureWidth("iii", 10));
  EXPECT_GT(font->LineHeight(10), 10);
  EXPECT_LT(font->LineHeight(10), 20);
}

TEST(Font, WidthIsTheWidestLine) {
  Font* font = Font::Default();
  float longLine = font->MeasureWidth("a longer line", 20);
  EXPECT_FLOAT_EQ(font->MeasureWidth("short\na longer line\nmid", 20), longLine);
}

// A broken sequence costs one replacement character per bad byte and does not swallow what
// follows. C3 expects a continuation byte but meets 'b', so 'b' survives. E2 82 lacks its third
// byte and gives two replacements.
TEST(Font, MalformedUtf8MeasuresAsReplacementCharacters) {
  const char bad[] = {'a', static_cast<char>(0xC3), 'b', static_cast<char>(0xE2), static_cast<char>(0x82)};
  std::string_view text(bad, sizeof bad);
  std::size_t pos = 0;
  // NextCodepoint moves pos forward itself; the loop ends only because it advances on bad bytes
  // too.
  std::u32string decoded;
  while (pos < text.size()) decoded += NextCodepoint(text, pos);
  EXPECT_EQ(decoded, (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  std::string_view accented = "\xC3\xA9t\xC3\xA9";  // two-byte sequences decode whole
  pos = 0;
  EXPECT_EQ(NextCodepoint(accented, pos), U'\u00E9');
  EXPECT_EQ(pos, 2u);
}

// Layout can go on without a usable font: widths and line heights stay positive, while glyphs have
// an empty bitmap.
TEST(Font, NotAFontIsUnloadedButStillMeasures) {
  auto font = Font::FromBytes("definitely not a truetype file", "junk");
  EXPECT_FALSE(font->loaded());
  EXPECT_GT(font->MeasureWidth("abc", 10), 0);
  EXPECT_GT(font->LineHeight(10), 0);
  EXPECT_EQ(font->GetGlyph(U'a').atlasW, 0);
}

TEST(Font, MissingFontMessageNamesTheFileAndThePackage) {
  std::string message = Font::DefaultMissingMessage();
  EXPECT_NE(message.find("Fonts/Quicksand-Bold.ttf"), std::string::npos) << message;
  EXPECT_NE(message.find("fonts-quicksand"), std::string::npos) << message;
}

TEST(Font, GlyphsAreRasterisedIntoTheAtlasOnce) {
  Font* font = Font::Default();
  const Glyph& a = font->GetGlyph(U'A');
  ASSERT_GT(a.atlasW, 0);
  unsigned version = font->atlasVersion();
  const Glyph& again = font->GetGlyph(U'A');
  // The same address means the cached entry came back rather than an equal copy. The entry is read
  // again after the space is added, so references must survive later insertions.
  EXPECT_EQ(&a, &again);
  EXPECT_EQ(font->atlasVersion(), version);
  // A space has an advance but no bitmap, so a zero width is not a failure.
  EXPECT_EQ(font->GetGlyph(U' ').atlasW, 0);
  EXPECT_GT(a.y1, 0.5f);  // cap height above the baseline, in em
  EXPECT_LT(a.y0, 0.05f);
  // The middle of the A's bitmap row through its crossbar holds inside texels (> 128).
  int inside = 0;
  // Pixels are stored row by row, so an index is row × atlasSize + column. The row lies two thirds
  // down the bitmap, and each comparison adds 0 or 1.
  for (int x = 0; x < a.atlasW; ++x)
    inside += font->atlasPixels()[(a.atlasY + a.atlasH * 2 / 3) * font->atlasSize() + a.atlasX + x] > 128;
  EXPECT_GT(inside, 0);
}

TEST(Font, AtlasGrowsWithoutMovingGlyphs) {
  Font* real = Font::Default();
  // Asks for enough glyphs to force growth. 'A' is drawn early in this range, so its pixels have
  // to survive the later enlargements.
  for (char32_t cp = 0x21; cp < 0x17F; ++cp) real->GetGlyph(cp);
  EXPECT_GE(real->atlasSize(), 512);
  // Growth changes the row length, so the pixels are found only if the old rows were copied to the
  // new stride and the glyph kept its position.
  const Glyph& a = real->GetGlyph(U'A');
  int inside = 0;
  for (int x = 0; x < a.atlasW; ++x)
    inside += real->atlasPixels()[(a.atlasY + a.atlasH * 2 / 3) * real->atlasSize() + a.atlasX + x] > 128;
  EXPECT_GT(inside, 0);
}

// Glyphs drawn side by side land exactly where drawing them one by one puts them.
TEST(Font, PreparedAndPrefetchedGlyphsMatchGlyphsDrawnOneByOne) {
  std::ifstream in("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", std::ios::binary);
  if (!in) GTEST_SKIP() << "fonts-quicksand is not installed";
  std::stringstream bytes;
  bytes << in.rdbuf();
  auto together = Font::FromBytes(bytes.str(), "together");
  auto oneByOne = Font::FromBytes(bytes.str(), "one by one");
  ASSERT_TRUE(together->loaded());
  std::u32string text = U"Level 12: pour, pour again! \u00E9\u00E9";
  // Drawn ahead on other threads: the same glyphs, in the same places, once asked for.
  auto ahead = Font::FromBytes(bytes.str(), "ahead");
  ahead->PrefetchGlyphs("Level 12: pour, pour again! \xC3\xA9\xC3\xA9");
  // Asking for one letter is enough to bring in all the prefetched glyphs: the pixels of this font
  // are compared below before any other glyph is requested from it.
  ahead->PrepareGlyphs({U'L'});
  together->PrepareGlyphs(std::vector<char32_t>(text.begin(), text.end()));
  unsigned version = together->atlasVersion();
  for (char32_t cp : text) {
    EXPECT_TRUE(together->HasGlyph(cp));
    oneByOne->GetGlyph(cp);
  }
  together->PrepareGlyphs({U'L', U'e'});
  EXPECT_EQ(together->atlasVersion(), version) << "glyphs already there are not drawn again";
  // Equal pixels require the same placing order as well as the same shapes, since a glyph's
  // position depends on those placed before it.
  EXPECT_EQ(together->atlasPixels(), oneByOne->atlasPixels());
  EXPECT_EQ(ahead->atlasPixels(), oneByOne->atlasPixels());
  for (char32_t cp : text) {
    const Glyph& b = oneByOne->GetGlyph(cp);
    for (Font* font : {together.get(), ahead.get()}) {
      const Glyph& a = font->GetGlyph(cp);
      EXPECT_EQ(std::tie(a.atlasX, a.atlasY, a.atlasW, a.atlasH), std::tie(b.atlasX, b.atlasY, b.atlasW, b.atlasH))
          << font->name();
      EXPECT_FLOAT_EQ(a.advance, b.advance);
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A fallback font that arrives after start (the browser fetches it after the first frame) joins
// the font; a glyph drawn before without a face that has it is drawn again, the others stay.
TEST(Font, AFallbackThatArrivesLaterDrawsTheGlyphsItHas) {
  const std::string cyrillic = std::string(TINDALO_ASSET_DIR) + "/Fonts/Fallback-Cyrillic.ttf";
  std::ifstream in("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", std::ios::binary);
  if (!in || !std::filesystem::exists(cyrillic)) GTEST_SKIP() << "the fonts are not built";
  std::stringstream bytes;
  bytes << in.rdbuf();
  // The resource root is global, so it is saved here and put back at the end. The checks are
  // EXPECTs, so a failed one still lets the test run on to that point.
  const std::string root = Resources::root();
  const auto folder = std::filesystem::temp_directory_path() / "tindalo-font-fallback-test";
  // Leftovers of an interrupted run would make the fallback present from the start.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Fonts");
  Resources::SetRoot(folder.string());
  auto font = Font::FromBytes(bytes.str(), "main");
  EXPECT_EQ(font->LoadMissingFallbacks(), 0) << "none there yet";
  EXPECT_FALSE(font->Covers(U'\u042F'));
  font->GetGlyph(U'A');
  font->GetGlyph(U'\u042F');
  const unsigned version = font->atlasVersion();
  std::filesystem::copy_file(cyrillic, folder / "Fonts" / "Fallback-Cyrillic.ttf");
  EXPECT_EQ(font->LoadMissingFallbacks(), 1);
  EXPECT_TRUE(font->Covers(U'\u042F'));
  EXPECT_FALSE(font->HasGlyph(U'\u042F')) << "drawn again with the fallback";
  EXPECT_TRUE(font->HasGlyph(U'A'));
  EXPECT_NE(font->atlasVersion(), version) << "the renderer uploads the atlas again";
  EXPECT_GT(font->GetGlyph(U'\u042F').atlasW, 0);
  EXPECT_EQ(font->LoadMissingFallbacks(), 0) << "a fallback joins once";
  Resources::SetRoot(root);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
