// The CPU side of a frame: turning a DrawList into vertex batches.
#include <fstream>
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatcher.h"

namespace {

// The corners run from (x, y) along the height first: a quad at (0, 0) of 2 by 1 gives (0, 0), (0,
// 1), (2, 1), (2, 0).
engine::DrawItem Quad(float x, float y, float w, float h, const engine::Sprite* sprite) {
  engine::DrawItem item;
  item.sprite = sprite;
  item.corners[0] = {x, y};
  item.corners[1] = {x, y + h};
  item.corners[2] = {x + w, y + h};
  item.corners[3] = {x + w, y};
  return item;
}

// What the batching benchmarks share: eight opaque white sprites in one atlas, a draw list to
// fill, and a frame that is handed to every Build again. The batcher is given the address of the
// atlas member, so a Scene should stay where it was constructed.
struct Scene {
  engine::SpriteAtlas atlas;
  engine::SpriteBatcher batcher;
  engine::DrawList list;
  engine::BatchFrame frame;
  std::vector<const engine::Sprite*> sprites;

  Scene() {
    for (int i = 0; i < 8; ++i) {
      engine::Sprite s;
      s.name = "bench/" + std::to_string(i);
      s.width = s.height = 32;
      // The image goes into the atlas under the same name as the sprite, which ties the two
      // together. All eight are added before the atlas is built.
      atlas.SetImage(s.name, engine::Bitmap(32, 32, 0xFFFFFFFF));
      sprites.push_back(engine::SpriteRegistry::Register(s));
    }
    atlas.Build();
    batcher.SetAtlas(&atlas);
  }
};

// 2,000 small sprites from one atlas spread over the screen, some overlapping.
void BM_Batch2000Sprites(benchmark::State& state) {
  Scene scene;
  // Lays out 40 rows of 50. Steps of 0.11 and 0.25 are smaller than the 0.2 by 0.3 quads, so
  // neighbours overlap; item 51 lands at (-2.69, -4.75). Neighbours in a row use different
  // sprites.
  for (int i = 0; i < 2000; ++i)
    scene.list.items.push_back(Quad(-2.8f + (i % 50) * 0.11f, -5 + (i / 50) * 0.25f, 0.2f, 0.3f, scene.sprites[i % 8]));
  engine::BatchView view;
  for (auto _ : state) {
    scene.batcher.Build(scene.list, view, scene.frame);
    benchmark::DoNotOptimize(scene.frame.vertices.data());
  }
  state.counters["drawCalls"] = scene.frame.drawCalls();
}
BENCHMARK(BM_Batch2000Sprites)->Unit(benchmark::kMicrosecond);

// The same count as 400 masked groups (mask, three sprites, end), the hardest case for merging.
void BM_Batch2000SpritesInMasks(benchmark::State& state) {
  Scene scene;
  // A grid of 20 by 20 groups with five items each makes the 2,000. The masks, 0.25 by 0.45, stand
  // 0.28 and 0.5 apart, so groups do not overlap, and three sprites of height 0.15 fill each mask
  // exactly.
  for (int g = 0; g < 400; ++g) {
    float x = -2.8f + (g % 20) * 0.28f, y = -5 + (g / 20) * 0.5f;
    engine::DrawItem mask = Quad(x, y, 0.25f, 0.45f, scene.sprites[0]);
    mask.kind = engine::DrawKind::MaskBegin;
    scene.list.items.push_back(mask);
    for (int k = 0; k < 3; ++k) scene.list.items.push_back(Quad(x, y + k * 0.15f, 0.25f, 0.15f, scene.sprites[1]));
    // The end marker carries only its kind. It must follow the group's sprites, since the order of
    // the list decides what lies between begin and end.
    engine::DrawItem end;
    end.kind = engine::DrawKind::MaskEnd;
    scene.list.items.push_back(end);
  }
  engine::BatchView view;
  for (auto _ : state) {
    scene.batcher.Build(scene.list, view, scene.frame);
    benchmark::DoNotOptimize(scene.frame.vertices.data());
  }
  state.counters["drawCalls"] = scene.frame.drawCalls();
}
BENCHMARK(BM_Batch2000SpritesInMasks)->Unit(benchmark::kMicrosecond);

// Forty short labels: layout, kerning and glyph quads.
void BM_Batch40Texts(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < 40; ++i) {
    // A text item has no sprite; its corners give the box for the label. The numbers run from 0 to
    // 39 * 37 = 1443, so the labels differ in digits and length.
    engine::DrawItem text = Quad(-2.5f, -5 + i * 0.25f, 5, 0.25f, nullptr);
    text.kind = engine::DrawKind::Text;
    text.text = "Level " + std::to_string(i * 37) + " of the puzzle";
    text.fontSize = 0.2f;
    scene.list.items.push_back(text);
  }
  engine::BatchView view;
  for (auto _ : state) {
    scene.batcher.Build(scene.list, view, scene.frame);
    benchmark::DoNotOptimize(scene.frame.vertices.data());
  }
}
BENCHMARK(BM_Batch40Texts)->Unit(benchmark::kMicrosecond);

// Rasterising the 95 printable ASCII glyphs into a fresh font's distance-field atlas: the
// one-off cost the first texts of a session pay.
void BM_RasteriseAsciiGlyphs(benchmark::State& state) {
  // The font file is read once, outside the measured loop.
  std::string ttf;
  {
    std::ifstream in(std::string(TINDALO_FONT_FILE), std::ios::binary);
    ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (auto _ : state) {
    // A new font for each iteration keeps glyphs made in the previous one from being reused.
    // Creating the font from its bytes is therefore part of the measured time.
    auto font = engine::Font::FromBytes(ttf, "bench");
    for (char32_t c = 0x20; c < 0x7F; ++c) benchmark::DoNotOptimize(font->GetGlyph(c).atlasW);
  }
}
BENCHMARK(BM_RasteriseAsciiGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
