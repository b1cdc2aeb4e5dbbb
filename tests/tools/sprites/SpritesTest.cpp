/*
 * Runs the sprite generator into a temporary folder and checks what it wrote: the manifest against
 * the PNG files, the tube images against the shape functions, and the bytes against a second run.
 * One run is made for the whole suite and shared through static pointers, and its tests first
 * check that it succeeded. The error test stands apart and makes its own folder, because it needs
 * runs that go wrong. Names and counts are measured against `ExpectedNames`, so adding or dropping
 * a sprite means changing that list too.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "tools/sprites/Generator.h"
#include "tools/sprites/Tubes.h"

namespace fs = std::filesystem;

namespace {

// The names the game's scenes load.
std::vector<std::string> ExpectedNames() {
  // The list comes to 91 names: 30 from the first loop, 43 and 6 from the fixed lists, and 12
  // symbols. A duplicate would break the tests that compare its size with the output.
  std::vector<std::string> names;
  for (int i = 0; i < 6; ++i) {
    for (const char* variant : {"_normal", "_full", "_mask"})
      names.push_back("Tube/tube" + std::to_string(i) + variant);
    names.push_back("Theme/bg" + std::to_string(i));
    names.push_back("Effect/confetti" + std::to_string(i));
  }
  for (const char* n : {"Liquid/band",      "Liquid/stream",  "Liquid/wave",     "Liquid/bubble",   "Icon/replay",
                        "Icon/menu",        "Icon/undo",      "Icon/add_bottle", "Icon/coin",       "Icon/gift",
                        "Icon/rays",        "Icon/lock",      "Icon/tick",       "Icon/switch_on",  "Icon/switch_off",
                        "Icon/warning",     "Icon/sound",     "Icon/vibrate",    "Icon/music",      "Icon/video",
                        "Icon/star",        "Icon/close",     "Icon/shop",       "Icon/rate",       "Icon/motion",
                        "Icon/language",    "Icon/credits",   "Icon/privacy",    "UI/button_green", "UI/button_blue",
                        "UI/button_orange", "UI/button_grey", "UI/panel",        "UI/panel_header", "UI/cell",
                        "UI/tab_on",        "UI/tab_off",     "UI/bar_bg",       "UI/bar_fill",     "UI/white",
                        "UI/circle",        "UI/shine",       "Effect/sparkle"})
    names.push_back(n);
  for (const char* n : {"Aids/bulb", "Aids/symbols", "Aids/glow", "Aids/ring"}) names.push_back(n);
  for (const char* n : {"Liquid/drop", "Liquid/ripple"}) names.push_back(n);
  for (int i = 0; i < 12; ++i) names.push_back("Aids/symbol" + std::to_string(i));
  return names;
}

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  // Pixels are stored row by row, four bytes each with alpha last: in an image 10 wide, (2, 1)
  // reads byte (10 + 2) * 4 + 3 = 51. Nothing checks the range, so callers must stay inside the
  // image.
  int Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

Image Load(const fs::path& path) {
  Image image;
  int channels = 0;
  // The final 4 asks for RGBA output whatever the file holds, which is what `Alpha` relies on.
  // When loading fails, `data` is null and `rgba` stays empty.
  unsigned char* data = stbi_load(path.string().c_str(), &image.w, &image.h, &channels, 4);
  if (data) image.rgba.assign(data, data + static_cast<size_t>(image.w) * image.h * 4);
  stbi_image_free(data);
  return image;
}

// Maps each file's path relative to `root` to its full contents, so two trees in different places
// can be compared key by key.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

// One generator run shared by the tests: assets/Sprites/… and contact_sheet.png under a temp folder.
class Sprites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs going on at the same time out of each other's folder;
    // whatever an earlier process with the same id left behind is removed next.
    root_ = new fs::path(fs::temp_directory_path() / ("tindalo_sprites_" + std::to_string(::getpid())));
    fs::remove_all(*root_);
    result_ = new sprites::GeneratorResult(Run(*root_, 0));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
    delete result_;
  }
  // Takes the folder and thread count as parameters so that the determinism test can repeat the
  // run elsewhere with all other options equal.
  static sprites::GeneratorResult Run(const fs::path& root, int threads) {
    sprites::GeneratorOptions options;
    options.spriteDir = (root / "assets" / "Sprites").string();
    options.contactSheet = (root / "contact_sheet.png").string();
    options.labelFont = TINDALO_LABEL_FONT;
    options.threads = threads;
    return sprites::GenerateSprites(options);
  }
  static fs::path SpriteDir() { return *root_ / "assets" / "Sprites"; }

  // Plain pointers, made in `SetUpTestSuite` and freed in `TearDownTestSuite`, so they are valid
  // only while the suite runs.
  static fs::path* root_;
  static sprites::GeneratorResult* result_;
};

fs::path* Sprites::root_ = nullptr;
sprites::GeneratorResult* Sprites::result_ = nullptr;

TEST_F(Sprites, ManifestListsEverySpriteWithItsTrueSizeAndBordersInside) {
  ASSERT_TRUE(result_->ok) << result_->error;
  std::ifstream in(SpriteDir() / "manifest.json");
  auto manifest = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(manifest.is_object());
  long long pixels = 0;
  for (const std::string& name : ExpectedNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(manifest.contains(name));
    const auto& entry = manifest[name];
    int w = 0, h = 0, channels = 0;
    // Reads just the image header, so sizes are compared without decoding every sprite. `channels`
    // is the count stored in the file, which must be 4 to have alpha.
    ASSERT_TRUE(stbi_info((SpriteDir() / (name + ".png")).string().c_str(), &w, &h, &channels));
    EXPECT_EQ(entry["w"], w);
    EXPECT_EQ(entry["h"], h);
    EXPECT_EQ(channels, 4);
    auto border = entry["border"].get<std::vector<int>>();
    ASSERT_EQ(border.size(), 4u);
    for (int b : border) EXPECT_GE(b, 0);
    // Borders 0 and 2 lie along the width, 1 and 3 along the height. The strict comparison leaves
    // at least one pixel between them to stretch.
    EXPECT_LT(border[0] + border[2], w);
    EXPECT_LT(border[1] + border[3], h);
    // Widened before multiplying. The sum must stay below 8,388,608, half the area of the atlas.
    pixels += static_cast<long long>(w) * h;
  }
  // The loop proved that each expected name is present, so equal sizes also rule out unexpected
  // entries.
  EXPECT_EQ(manifest.size(), ExpectedNames().size());
  // Everything is packed into one 4096 × 4096 atlas at load, with room to spare.
  EXPECT_LT(pixels, 4096LL * 4096 / 2);
  EXPECT_TRUE(fs::exists(*root_ / "contact_sheet.png"));
  EXPECT_TRUE(result_->warning.empty()) << result_->warning;
}

TEST_F(Sprites, EngineRegistryReadsTheManifest) {
  ASSERT_TRUE(result_->ok) << result_->error;
  engine::Resources::SetRoot((*root_ / "assets").string());
  // The registry is shared static state, so it is cleared before this folder is read and again at
  // the end, when the folder is about to go.
  engine::SpriteRegistry::Clear();
  const engine::Sprite* panel = engine::SpriteRegistry::Find("UI/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sliced());
  const engine::Sprite* tube = engine::SpriteRegistry::Find("Tube/tube3_mask");
  // The size must match the constants that the tube shapes are drawn from, and a tube must not be
  // stretched in slices as the panel is.
  ASSERT_NE(tube, nullptr);
  EXPECT_EQ(tube->width, sprites::kTubeWidth);
  EXPECT_EQ(tube->height, sprites::kTubeHeight);
  EXPECT_FALSE(tube->sliced());
  engine::SpriteRegistry::Clear();
}

TEST_F(Sprites, TubeMasksAreOpaqueInsideAndClearOutsideAndGlassLetsLiquidThrough) {
  ASSERT_TRUE(result_->ok) << result_->error;
  for (int skin = 0; skin < sprites::kTubeSkins; ++skin) {
    SCOPED_TRACE("skin " + std::to_string(skin));
    std::string base = "Tube/tube" + std::to_string(skin);
    Image mask = Load(SpriteDir() / (base + "_mask.png"));
    Image normal = Load(SpriteDir() / (base + "_normal.png"));
    Image full = Load(SpriteDir() / (base + "_full.png"));
    ASSERT_EQ(mask.w, sprites::kTubeWidth);
    ASSERT_EQ(mask.h, sprites::kTubeHeight);
    for (const Image* other : {&normal, &full}) {
      EXPECT_EQ(other->w, mask.w);
      EXPECT_EQ(other->h, mask.h);
    }
    // The shared liquid column is inside every skin, from the bottom up to the neck.
    for (int y = 60; y <= static_cast<int>(sprites::kTubeLiquidBottom) - 4; y += 8)
      EXPECT_EQ(mask.Alpha(static_cast<int>(sprites::kTubeCentreX), y), 255) << "y " << y;
    int inside = 0, outside = 0;
    for (int y = 0; y < mask.h; y += 3)
      for (int x = 0; x < mask.w; x += 3) {
        // Tests the centre of the pixel. Steps of 3 both ways sample about a ninth of the image.
        sprites::Vec2 p{x + 0.5f, y + 0.5f};
        // Negative values lie inside the shape and positive ones outside. Leaving a unit either
        // side of the edge unchecked allows for smoothed edge pixels, whose alpha falls between 0
        // and 255.
        float interior = sprites::TubeInterior(skin, p);
        if (interior < -1.0f) {
          ++inside;
          ASSERT_EQ(mask.Alpha(x, y), 255) << x << "," << y;
        }
        // Away from the walls' highlights the glass over the liquid is only a light tint.
        if (interior < -24.0f && y > 80) {
          // An alpha under 64 of 255 means the glass covers less than about a quarter of the
          // liquid's colour.
          ASSERT_LT(normal.Alpha(x, y), 64) << x << "," << y;
        }
        // Uses the outer outline, not the interior, so the glass wall between the two is left out
        // of both mask checks.
        if (sprites::TubeSilhouette(skin, p) > 1.0f) {
          ++outside;
          ASSERT_EQ(mask.Alpha(x, y), 0) << x << "," << y;
        }
      }
    // Without these minimum counts, a shape function that matched no pixels would let the loop
    // pass with nothing checked.
    EXPECT_GT(inside, 1500);
    EXPECT_GT(outside, 1000);
  }
}

TEST_F(Sprites, TwoRunsWriteIdenticalBytesWhateverTheThreadCount) {
  ASSERT_TRUE(result_->ok) << result_->error;
  // A sibling of `assets`, so the second run's files do not turn up when the first tree is read.
  fs::path again = *root_ / "again";
  sprites::GeneratorResult second = Run(again, 1);
  ASSERT_TRUE(second.ok) << second.error;
  auto first = ReadTree(*root_ / "assets");
  auto repeat = ReadTree(again / "assets");
  ASSERT_EQ(first.size(), repeat.size());
  // `count` comes first because `repeat[path]` would insert an empty entry for a missing file.
  // With equal sizes, finding every path of the first tree means both hold the same files.
  for (const auto& [path, bytes] : first) EXPECT_TRUE(repeat.count(path) && repeat[path] == bytes) << path;
  // The one extra file is `manifest.json`.
  EXPECT_EQ(ReadTree(*root_ / "assets").size(), ExpectedNames().size() + 1);
}

TEST(SpritesErrors, UnwritableFolderFailsWithAReasonAndMissingFontOnlyWarns) {
  fs::path root = fs::temp_directory_path() / ("tindalo_sprites_err_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  // A regular file stands where a folder is needed, so creating the folder fails even for a user
  // whom permissions would not stop.
  std::ofstream(root / "file") << "x";
  sprites::GeneratorOptions blocked;
  blocked.spriteDir = (root / "file" / "Sprites").string();
  sprites::GeneratorResult failed = sprites::GenerateSprites(blocked);
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.error.find("cannot create"), std::string::npos) << failed.error;
  // A failed run must not leave a manifest that describes sprites it never wrote.
  EXPECT_FALSE(fs::exists(root / "file" / "Sprites" / "manifest.json"));

  sprites::GeneratorOptions noFont;
  noFont.spriteDir = (root / "Sprites").string();
  noFont.contactSheet = (root / "sheet.png").string();
  noFont.labelFont = (root / "missing.ttf").string();
  sprites::GeneratorResult sheetOnly = sprites::GenerateSprites(noFont);
  // The font serves only the contact sheet's labels, so the run still succeeds and writes the
  // sheet, and the warning names the font file.
  EXPECT_TRUE(sheetOnly.ok) << sheetOnly.error;
  EXPECT_NE(sheetOnly.warning.find("missing.ttf"), std::string::npos);
  EXPECT_TRUE(fs::exists(root / "sheet.png"));
  fs::remove_all(root);
}

}  // namespace
