/*
 * Checks that sprites keep the right pixels however their pictures reach the atlas: from PNG
 * files, from SetImage, decoded ahead, or arriving late. The fixture gives each test its own
 * resource root, an emptied sprite registry and a captured log. A test supplies pictures, has
 * Build, Ensure or EnsureAll pack them, then reads texels back through the uv written into each
 * Sprite. Growth gets particular attention, since it moves sprites that were already packed. A
 * last test covers the PNG coding the others rely on.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A resource root with a manifest and the PNGs a test writes into it.
class Atlas : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests running side by side in separate processes do
    // not share a directory.
    root = fs::temp_directory_path() /
           ("tindalo_atlas_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "Sprites" / "Icon");
    // The old root must be read before SetRoot replaces it, so that TearDown can put it back for
    // tests outside this fixture.
    previousRoot = Resources::root();
    Resources::SetRoot(root.string());
    SpriteRegistry::Clear();
    Debug::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture and appends to its log, so it is removed before the fixture
    // is destroyed.
    Debug::SetSink(nullptr);
    SpriteRegistry::Clear();
    Resources::SetRoot(previousRoot);
    fs::remove_all(root);
  }
  void Write(const std::string& relative, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // next line runs. The parent directory must exist already; SetUp makes Sprites and
    // Sprites/Icon.
    std::ofstream(root / relative, std::ios::binary) << bytes;
  }
  // Reads the texel at a fraction of the sprite's uv box: fu = 0 is its left edge and fv = 0 its
  // bottom row, because uv[1] belongs to the bottom. The uv must come from the same atlas in its
  // current size. The pointer leads into the atlas's own pixels, so use it before the atlas
  // changes again.
  const std::uint8_t* Texel(const SpriteAtlas& atlas, const Sprite* s, float fu, float fv) {
    float u = s->uv[0] + (s->uv[2] - s->uv[0]) * fu, v = s->uv[1] + (s->uv[3] - s->uv[1]) * fv;
    return atlas.pixels().at(static_cast<int>(u * atlas.width()), static_cast<int>(v * atlas.height()));
  }

  fs::path root;
  std::string previousRoot;
  std::vector<std::string> log;
};

TEST_F(Atlas, PacksManifestSpritesPremultipliedAndFlagsBadOnesOnce) {
  Bitmap red(10, 20, 0xFF000080);  // half-transparent red
  Bitmap blue(30, 5, 0x0000FFFF);
  Write("Sprites/Icon/red.png", red.EncodePng());
  Write("Sprites/blue.png", blue.EncodePng());
  // It begins with a real PNG signature, so a check of the first eight bytes alone would not
  // reject it. The manifest adds two more bad entries: "gone" has no file, and "../escape" leads
  // out of the Sprites folder.
  Write("Sprites/broken.png", "\x89PNG\r\n\x1a\n garbage");
  Write("Sprites/manifest.json", R"({"Icon/red": {"w": 10, "h": 20, "border": [0,0,0,0]},
    "blue": {"w": 30, "h": 5, "border": [1,1,1,1]}, "broken": {"w": 4, "h": 4}, "gone": {"w": 4, "h": 4},
    "../escape": {"w": 4, "h": 4}})");
  SpriteAtlas atlas;
  atlas.Build();
  const Sprite* r = SpriteRegistry::Find("Icon/red");
  const Sprite* b = SpriteRegistry::Find("blue");
  ASSERT_TRUE(r && b);
  EXPECT_FALSE(r->placeholder);
  // v0 is the picture's bottom row: its texel lies below (a larger row index than) v1's.
  EXPECT_GT(r->uv[1], r->uv[3]);
  const std::uint8_t* t = Texel(atlas, r, 0.5f, 0.5f);
  // Premultiplied: red 255 × 128 / 255 = 128, the same as the alpha. Unscaled red would still read
  // 255.
  EXPECT_EQ(t[0], 128);
  EXPECT_EQ(t[3], 128);
  EXPECT_EQ(Texel(atlas, b, 0.5f, 0.5f)[2], 255);
  for (const char* bad : {"broken", "gone", "../escape"}) {
    const Sprite* s = SpriteRegistry::Find(bad);
    ASSERT_TRUE(s) << bad;
    EXPECT_TRUE(s->placeholder) << bad;
    EXPECT_EQ(Texel(atlas, s, 0.5f, 0.5f)[1], 0) << bad;  // magenta
  }
  int lines = 0;
  for (auto& l : log) lines += l.find("placeholder") != std::string::npos;
  EXPECT_EQ(lines, 3);
  // Asking again logs nothing more.
  atlas.Ensure(const_cast<Sprite*>(SpriteRegistry::Find("gone")));
  // Compares the whole log with the three placeholder lines, so it also fails if anything else was
  // logged earlier in the test.
  EXPECT_EQ(static_cast<int>(log.size()), lines);
}

TEST_F(Atlas, GrowsForLateSpritesWithoutLosingEarlierOnes) {
  SpriteAtlas atlas;
  atlas.SetImage("first", Bitmap(100, 100, 0x00FF00FF));
  Sprite first;
  first.name = "first";
  first.width = first.height = 100;
  // From here on the test uses the pointer Register returns, not the local: that is the object
  // whose uv the atlas fills in.
  Sprite* f = SpriteRegistry::Register(first);
  atlas.Build();
  int area = atlas.width() * atlas.height();
  unsigned version = atlas.version();
  for (int i = 0; i < 12; ++i) {
    Sprite late;
    late.name = "late" + std::to_string(i);
    late.width = late.height = 120;
    atlas.SetImage(late.name, Bitmap(120, 120, 0xFFFF00FF));
    atlas.Ensure(SpriteRegistry::Register(late));
  }
  EXPECT_GT(atlas.width() * atlas.height(), area);
  EXPECT_GT(atlas.version(), version);
  // The sprite's uv must have been rewritten when the texture grew: Texel scales it by the current
  // size, so the old fractions would point somewhere else.
  EXPECT_EQ(Texel(atlas, f, 0.5f, 0.5f)[1], 255);
  EXPECT_EQ(Texel(atlas, f, 0.5f, 0.5f)[0], 0);
  EXPECT_EQ(Texel(atlas, SpriteRegistry::Find("late11"), 0.1f, 0.9f)[0], 255);
}

// Where sprites land after the texture grows depends on their names only, not on where in memory
// their Sprite objects live: the same sprites at other addresses get the same uv.
TEST_F(Atlas, GrowingPlacesSpritesByNameWhereverTheyLiveInMemory) {
  auto packed = [](unsigned layout) {  // the sprites scattered over memory as `layout` shuffles them
    SpriteAtlas atlas;
    std::vector<Sprite> memory(240);
    std::vector<std::size_t> places(memory.size());
    std::iota(places.begin(), places.end(), 0);
    // Puts 24 sprites into shuffled slots of a 240-slot array. The seed is the layout number, so
    // each layout gives a different but repeatable order of addresses, while the names and the
    // order of asking stay the same.
    std::shuffle(places.begin(), places.end(), std::mt19937(layout));
    std::vector<Sprite*> byName(24);
    for (int i = 0; i < 24; ++i) {
      Sprite& s = *(byName[static_cast<std::size_t>(i)] = &memory[places[static_cast<std::size_t>(i)]]);
      s.name = "s" + std::to_string(i);
      s.width = s.height = 60 + (i % 2) * 40;  // many of one size: the packer keeps their order
      atlas.SetImage(s.name, Bitmap(s.width, s.height, 0x808080FF));
    }
    for (Sprite* s : byName) atlas.Ensure(s);  // one at a time: the texture grows several times
    std::vector<std::vector<float>> uvs;
    // The uvs are copied out because the sprites die with the lambda's array.
    for (const Sprite* s : byName) uvs.emplace_back(s->uv, s->uv + 4);
    return std::make_pair(atlas.width() * atlas.height(), uvs);
  };
  auto [area, uvs] = packed(1);
  // Proves growth took place: twelve 60 × 60 and twelve 100 × 100 pictures need 163,200 texels,
  // more than the 65,536 of a 256 × 256 texture.
  EXPECT_GT(area, 256 * 256);
  for (unsigned layout = 2; layout <= 6; ++layout) EXPECT_EQ(packed(layout).second, uvs) << "layout " << layout;
}

// An atlas that keeps no pixels hands its changes to the renderer; applied to a texture (here a
// bitmap), they give the very texels an atlas that keeps its pixels holds, growth included.
TEST_F(Atlas, ChangesAppliedToTheTextureGiveTheKeptPixels) {
  SpriteAtlas kept, given;
  given.SetKeepsPixels(false);
  Bitmap texture;
  auto apply = [&texture, &given] {
    SpriteAtlas::Changes changes = given.TakeChanges();
    if (changes.newTexture) {
      // Moves read from the old texture and write into the new one, so the new one has to be a
      // separate bitmap: copying in place could overwrite a picture before it is moved. Uploads
      // come after the swap because their positions belong to the new texture.
      Bitmap grown(given.width(), given.height());
      for (const SpriteAtlas::Move& m : changes.moves)
        for (int row = 0; row < m.h; ++row)
          std::memcpy(grown.at(m.toX, m.toY + row), texture.at(m.fromX, m.fromY + row),
                      static_cast<std::size_t>(m.w) * 4);
      texture = std::move(grown);
    }
    for (const SpriteAtlas::Upload& up : changes.uploads) texture.Blit(up.pixels, up.x, up.y);
    return changes;
  };
  std::vector<Sprite> sprites(16);
  for (int i = 0; i < 16; ++i) {
    Sprite& s = sprites[static_cast<std::size_t>(i)];
    s.name = "s" + std::to_string(i);
    s.width = s.height = 50 + i * 7;
    // The step's low byte is 0, so each picture gets its own colour while alpha stays 0x80; being
    // half transparent, the pictures also compare how the two atlases premultiply.
    Bitmap picture(s.width, s.height, 0x10203080u + static_cast<std::uint32_t>(i) * 0x0B0D0F00u);
    kept.SetImage(s.name, picture);
    given.SetImage(s.name, picture);
  }
  bool moved = false;
  for (Sprite& s : sprites) {
    // Both atlases write their uv into the same Sprite, so what remains is the second one's. The
    // comparison at the end therefore works only if both place the sprite in the same spot.
    kept.Ensure(&s);
    given.Ensure(&s);
    SpriteAtlas::Changes changes = apply();
    // The first hand-over holds the sprite and two patches. Later ones hold a single upload even
    // when the texture grows, because pictures already on it travel as moves.
    EXPECT_EQ(changes.uploads.size(), &s == &sprites[0] ? 3u : 1u) << "the patches come with the first";
    moved = moved || !changes.moves.empty();
  }
  EXPECT_TRUE(moved) << "the atlas grew";
  EXPECT_TRUE(given.pixels().pixels.empty());
  ASSERT_EQ(kept.width(), given.width());
  ASSERT_EQ(kept.height(), given.height());
  for (const Sprite& s : sprites)  // every picture, padding ring included, where its uv says
    for (float f : {0.0f, 0.3f, 1.0f}) {
      const std::uint8_t* want = Texel(kept, &s, f, f);
      // Turns the texel's address back into a position: byte offset / 4 is the texel index, its
      // remainder by the width is x and its quotient y. With a width of 256, offset 3092 is texel
      // 773, so x = 5 and y = 3.
      const int x = static_cast<int>(want - kept.pixels().pixels.data()) / 4 % kept.width();
      const int y = static_cast<int>(want - kept.pixels().pixels.data()) / 4 / kept.width();
      EXPECT_EQ(std::memcmp(texture.at(x, y), want, 4), 0) << s.name;
    }
  EXPECT_TRUE(apply().uploads.empty()) << "nothing is handed over twice";
}

// A picture that arrives after its sprite was first drawn (the browser fetches some late): the
// placeholder is forgotten and the next Ensure packs the real picture; packed sprites stay.
TEST_F(Atlas, APictureThatArrivesLateReplacesItsPlaceholder) {
  SpriteAtlas atlas;
  atlas.SetImage("early", Bitmap(40, 40, 0x00FF00FF));
  Sprite early, late;
  early.name = "early";
  late.name = "Icon/late";
  early.width = early.height = late.width = late.height = 40;
  Sprite* e = SpriteRegistry::Register(early);
  Sprite* l = SpriteRegistry::Register(late);
  atlas.EnsureAll({e, l});
  ASSERT_TRUE(l->placeholder) << "no picture yet";
  EXPECT_EQ(atlas.ForgetPlaceholders(), 1);
  atlas.Ensure(l);
  EXPECT_TRUE(l->placeholder) << "still none: the placeholder again";
  // Order matters: the picture is supplied first, then the placeholder packed again by the last
  // Ensure is forgotten, then Ensure packs the sprite anew. The final count of 0 shows that a real
  // picture does not count as a placeholder.
  atlas.SetImage("Icon/late", Bitmap(40, 40, 0xFF0000FF));
  EXPECT_EQ(atlas.ForgetPlaceholders(), 1);
  atlas.Ensure(l);
  EXPECT_FALSE(l->placeholder);
  EXPECT_EQ(Texel(atlas, l, 0.5f, 0.5f)[0], 255);
  EXPECT_EQ(Texel(atlas, e, 0.5f, 0.5f)[1], 255) << "the early sprite keeps its place";
  EXPECT_EQ(atlas.ForgetPlaceholders(), 0);
}

TEST_F(Atlas, SpritesArePackedTogetherWhenFirstAskedForAndStayIntact) {
  SpriteAtlas atlas;
  std::vector<Sprite*> sprites;
  const std::uint32_t colours[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF};
  for (int i = 0; i < 3; ++i) {
    Sprite s;
    s.name = "s" + std::to_string(i);
    s.width = s.height = 200;
    atlas.SetImage(s.name, Bitmap(200, 200, colours[i]));
    sprites.push_back(SpriteRegistry::Register(s));
  }
  // The repeated sprite checks that a duplicate in the list does no harm; a frame may well draw
  // one sprite several times.
  atlas.EnsureAll({sprites[0], sprites[1], sprites[0]});
  EXPECT_TRUE(atlas.Contains(sprites[0]) && atlas.Contains(sprites[1]));
  EXPECT_FALSE(atlas.Contains(sprites[2])) << "nothing is packed before it is asked for";
  EXPECT_EQ(atlas.version(), 1u) << "one change for the whole list";
  int area = atlas.width() * atlas.height();
  atlas.Ensure(sprites[2]);
  EXPECT_GT(atlas.width() * atlas.height(), area) << "the texture grew for the late sprite";
  for (int i = 0; i < 3; ++i) {
    const std::uint8_t* t = Texel(atlas, sprites[i], 0.5f, 0.5f);
    EXPECT_EQ(t[0], i == 0 ? 255 : 0) << i;
    EXPECT_EQ(t[1], i == 1 ? 255 : 0) << i;
    EXPECT_EQ(t[2], i == 2 ? 255 : 0) << i;
  }
  // The white patch has to survive growth as well, so its uv is read after the third sprite is in.
  // Green tells it from the magenta placeholder, where that channel is 0.
  const float* white = atlas.whiteUv();
  EXPECT_EQ(
      atlas.pixels().at(static_cast<int>(white[0] * atlas.width()), static_cast<int>(white[1] * atlas.height()))[1],
      255);
}

TEST_F(Atlas, PrefetchedPicturesAreUsedAndBadFilesStillFallBackWithOneLine) {
  Write("Sprites/green.png", Bitmap(6, 6, 0x00FF00FF).EncodePng());
  Write("Sprites/broken.png", "not a png");
  Write("Sprites/manifest.json", R"({"green": {"w": 6, "h": 6}, "broken": {"w": 4, "h": 4}})");
  SpriteAtlas atlas;
  atlas.Prefetch();
  Sprite* green = const_cast<Sprite*>(SpriteRegistry::Find("green"));
  Sprite* broken = const_cast<Sprite*>(SpriteRegistry::Find("broken"));
  ASSERT_TRUE(green && broken);
  atlas.Ensure(green);
  EXPECT_FALSE(green->placeholder);
  EXPECT_EQ(Texel(atlas, green, 0.5f, 0.5f)[1], 255);
  atlas.Ensure(broken);
  EXPECT_TRUE(broken->placeholder);
  // The bad file may be met by the background worker and again by Ensure, yet it must be reported
  // once.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("broken.png is unreadable"), std::string::npos) << log[0];
  SpriteAtlas unused;
  unused.Prefetch();  // destroyed while (or after) decoding: it waits for its worker
}

// The frame and the background worker race for the pictures; each is decoded once, by one of them.
TEST_F(Atlas, PicturesAskedForWhilePrefetchingArriveWhole) {
  std::string manifest = "{";
  for (int i = 0; i < 40; ++i) {
    // The picture's number goes into the red byte as i × 6, at most 39 × 6 = 234. Alpha is 255, so
    // premultiplying leaves red unchanged and a swapped or half-written picture shows up in the
    // check below.
    std::uint32_t rgba = (static_cast<std::uint32_t>(i * 6) << 24) | 0x00FF00FFu;
    Write("Sprites/p" + std::to_string(i) + ".png", Bitmap(40, 30, rgba).EncodePng());
    manifest += (i ? "," : "") + std::string("\"p") + std::to_string(i) + R"(": {"w": 40, "h": 30})";
  }
  Write("Sprites/manifest.json", manifest + "}");
  SpriteAtlas atlas;
  atlas.Prefetch();
  std::vector<Sprite*> all;
  for (int i = 39; i >= 0; --i) all.push_back(const_cast<Sprite*>(SpriteRegistry::Find("p" + std::to_string(i))));
  // The list runs from p39 down to p0, so this call asks for p39 to p20; the next one repeats
  // those and adds the remaining twenty.
  atlas.EnsureAll(std::vector<Sprite*>(all.begin(), all.begin() + 20));
  atlas.EnsureAll(all);
  for (int i = 0; i < 40; ++i) {
    const Sprite* s = SpriteRegistry::Find("p" + std::to_string(i));
    ASSERT_FALSE(s->placeholder) << i;
    EXPECT_EQ(Texel(atlas, s, 0.5f, 0.5f)[0], i * 6) << i;
  }
  EXPECT_TRUE(log.empty());
}

// Pictures decoded one at a time in idle frames: a frame that draws them then decodes nothing, a
// picture not there yet is tried again once resources arrive, and the texture comes out the same.
TEST_F(Atlas, PicturesDecodedAheadArePackedAsIfDecodedByTheFrame) {
  Write("Sprites/Icon/a.png", Bitmap(12, 8, 0xFF0000FF).EncodePng());
  Write("Sprites/Icon/b.png", Bitmap(9, 9, 0x0000FF80).EncodePng());
  Write("Sprites/skip.png", Bitmap(5, 5, 0x00FF00FF).EncodePng());
  Write("Sprites/manifest.json",
        R"({"Icon/a": {"w": 12, "h": 8}, "Icon/b": {"w": 9, "h": 9}, "Icon/late": {"w": 6, "h": 6},
            "skip": {"w": 5, "h": 5}})");
  SpriteAtlas plain, ahead;
  // Selects names that start with "Icon/". "skip" is left out on purpose, so EnsureAll has to
  // decode it on the spot and both routes meet in one texture.
  ahead.PlanDecodeAhead([](const std::string& name) { return name.rfind("Icon/", 0) == 0; });
  std::vector<Sprite*> all;
  for (const char* name : {"Icon/a", "Icon/b", "Icon/late", "skip"}) {
    all.push_back(const_cast<Sprite*>(SpriteRegistry::Find(name)));
    ASSERT_TRUE(all.back()) << name;
  }
  int decoded = 0;
  while (ahead.DecodeAhead()) ++decoded;
  // DecodeAhead takes one picture per call and also returns true for a try that found no file.
  // That try is not repeated until NoteArrival, so the loop ends even though a picture is still
  // absent.
  EXPECT_EQ(decoded, 3) << "a, b, and the late one tried once";
  Write("Sprites/Icon/late.png", Bitmap(6, 6, 0xFFFFFFFF).EncodePng());
  EXPECT_FALSE(ahead.DecodeAhead()) << "nothing has arrived yet";
  Resources::NoteArrival();
  EXPECT_TRUE(ahead.DecodeAhead());
  EXPECT_FALSE(ahead.DecodeAhead());
  // The comparison atlas must pack before the files are removed, since it decoded nothing ahead.
  // Both atlases get the same list in the same order, which the byte-for-byte comparison depends
  // on.
  plain.EnsureAll(all);
  fs::remove(root / "Sprites/Icon/a.png");  // what was decoded ahead is not read again
  fs::remove(root / "Sprites/Icon/late.png");
  ahead.EnsureAll(all);
  for (const Sprite* s : all) EXPECT_FALSE(s->placeholder) << s->name;
  ASSERT_EQ(ahead.width(), plain.width());
  ASSERT_EQ(ahead.height(), plain.height());
  EXPECT_TRUE(ahead.pixels().pixels == plain.pixels().pixels) << "the same texture";
  EXPECT_TRUE(log.empty());
}

TEST(Bitmap, PngRoundTripAndCorruptInput) {
  Bitmap b(3, 2, 0x11223344);
  // One pixel is made different at the far corner, so a flipped or shifted row would show. Alpha
  // is 0x44, so the exact match also proves that neither coding step premultiplies; the atlas does
  // that itself.
  b.at(2, 1)[0] = 200;
  std::string error;
  auto back = Bitmap::DecodePng(b.EncodePng(), error);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, b.pixels);
  // Three ways to fail: no data, no signature, and a file cut short. Its signature and header
  // chunk take 8 + 25 = 33 bytes, so the cut at 40 falls inside the following chunk.
  for (std::string bad : {std::string(), std::string("not a png"), b.EncodePng().substr(0, 40)}) {
    // Cleared each time, so a message left by the previous input cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(Bitmap::DecodePng(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
