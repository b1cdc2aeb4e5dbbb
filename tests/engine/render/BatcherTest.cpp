/*
 * Checks how a list of draw items turns into batches and vertices: how many draw calls come out,
 * in what order, with which stencil state, geometry and colours. The fixture registers a few white
 * sprites and packs their images into an atlas. A test then fills the fixture's list, builds a
 * frame from it and inspects the batches. The sprite registry is reached through static calls and
 * outlives a test, so the fixture clears it both before and after.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatcher.h"

namespace engine {
namespace {

// Corners run from (x, y) up the left side, across the top and down the right side, so h grows
// towards larger y. Without a sprite the item is a plain coloured box, which samples the atlas's
// white patch.
DrawItem Box(float x, float y, float w, float h, const Sprite* sprite = nullptr) {
  DrawItem item;
  item.sprite = sprite;
  item.corners[0] = {x, y};
  item.corners[1] = {x, y + h};
  item.corners[2] = {x + w, y + h};
  item.corners[3] = {x + w, y};
  return item;
}

// Starts from a Box without a sprite and overrides the kind. The fixed font size of 0.4 stays
// below the height of each text box used here.
DrawItem Text(float x, float y, float w, float h, std::string text) {
  DrawItem item = Box(x, y, w, h);
  item.kind = DrawKind::Text;
  item.text = std::move(text);
  item.fontSize = 0.4f;
  return item;
}

// Takes the item by value, so a Box can be turned into a mask begin or end inside one expression.
DrawItem Kind(DrawItem item, DrawKind kind) {
  item.kind = kind;
  return item;
}

class Batcher : public ::testing::Test {
 protected:
  void SetUp() override {
    // Names left by an earlier test would otherwise still resolve through Find.
    SpriteRegistry::Clear();
    for (const char* name : {"tube", "tube_mask", "band", "bg", "panel", "button", "icon"}) {
      // Each image is stored under the same name as its sprite; that name is what ties the two
      // together.
      atlas.SetImage(name, Bitmap(8, 8, 0xFFFFFFFF));
      Sprite s;
      s.name = name;
      s.width = s.height = 8;
      SpriteRegistry::Register(s);
    }
    // Packing comes after all images are set and sprites registered, so these sprites have their
    // place before the first frame.
    atlas.Build();
    batcher.SetAtlas(&atlas);
  }
  void TearDown() override { SpriteRegistry::Clear(); }
  const Sprite* S(const char* name) { return SpriteRegistry::Find(name); }
  // Each call starts from an empty frame but reuses the same list, atlas and batcher, so a test
  // can change one item and build again.
  BatchFrame Build() {
    BatchFrame frame;
    batcher.Build(list, view, frame);
    return frame;
  }

  SpriteAtlas atlas;
  SpriteBatcher batcher;
  DrawList list;
  BatchView view;
};

// A play screen: background, HUD (buttons with icons and texts), fifteen bottles each with a
// masked column of four bands and a glass picture on top, then a dialog over everything.
TEST_F(Batcher, BoardOfFifteenMaskedBottlesWithHudAndDialogTakesAtMostThirtyDrawCalls) {
  list.items.push_back(Box(-3, -5, 6, 10, S("bg")));
  for (int i = 0; i < 3; ++i) {
    list.items.push_back(Box(-2.5f + i * 1.8f, 4, 1.2f, 0.6f, S("button")));
    list.items.push_back(Box(-2.4f + i * 1.8f, 4.05f, 0.5f, 0.5f, S("icon")));
  }
  list.items.push_back(Text(-1, 3.2f, 2, 0.6f, "Level 12"));
  for (int b = 0; b < 15; ++b) {
    // Five columns 1.0 apart and three rows 2.2 apart: bottle 7 has column 2 and row 1, so x =
    // -0.4 and y = -1.3.
    float x = -2.4f + (b % 5) * 1.0f, y = -3.5f + (b / 5) * 2.2f;
    list.items.push_back(Kind(Box(x, y, 0.6f, 1.8f, S("tube_mask")), DrawKind::MaskBegin));
    for (int band = 0; band < 4; ++band) {
      // A band is 1.0 wide against the mask's 0.6, so it sticks out by 0.2 on both sides and
      // really needs the mask. Neighbouring bands only touch, since one ends at x + 0.8 where the
      // next begins.
      DrawItem item = Box(x - 0.2f, y + band * 0.4f, 1.0f, 0.4f, S("band"));
      item.color = {band * 0.25f, 0.5f, 1, 1};
      list.items.push_back(item);
    }
    list.items.push_back(Kind(Box(x, y, 0.6f, 1.8f), DrawKind::MaskEnd));
    list.items.push_back(Box(x, y, 0.6f, 1.8f, S("tube")));
  }
  list.items.push_back(Box(-3, -5, 6, 10, S("panel")));  // dimming backdrop
  list.items.push_back(Box(-2, -2, 4, 4, S("panel")));
  list.items.push_back(Text(-1.5f, 1, 3, 0.6f, "Settings"));
  list.items.push_back(Box(-1, -1.5f, 2, 0.8f, S("button")));
  list.items.push_back(Text(-1, -1.5f, 2, 0.8f, "OK"));

  // The list holds 118 items: 8 for background and HUD, 15 × 7 for the bottles and 5 for the
  // dialog. Thirty calls are only reachable if bottles share their mask, band and glass calls.
  BatchFrame frame = Build();
  EXPECT_LE(frame.drawCalls(), 30);
  int quads = 0;
  for (const Batch& b : frame.batches) quads += b.quadCount;
  // Each quad owns four vertices, so a quad lost or counted twice while batches are merged shows
  // up here.
  EXPECT_EQ(quads * 4, static_cast<int>(frame.vertices.size()));
  RecordProperty("drawCalls", frame.drawCalls());
  std::printf("board frame: %d draw calls\n", frame.drawCalls());
}

// Overlapping pieces of different states keep their order; non-overlapping ones may share a call.
TEST_F(Batcher, OverlapKeepsPaintersOrderAndSeparateItemsShareACall) {
  // The icon covers the corner from 0.5 to 1 of the text's box. Drawing it together with the
  // background, which uses the same texture, would put it under the text.
  list.items = {Box(0, 0, 1, 1, S("bg")), Text(0, 0, 1, 1, "A"), Box(0.5f, 0.5f, 1, 1, S("icon"))};
  BatchFrame frame = Build();
  ASSERT_EQ(frame.drawCalls(), 3);
  EXPECT_EQ(frame.batches[0].texture, BatchTexture::Atlas);
  EXPECT_EQ(frame.batches[1].texture, BatchTexture::Font);
  EXPECT_EQ(frame.batches[2].texture, BatchTexture::Atlas);

  // The same three, the icon moved away from the text: it joins the background's call.
  list.items[2] = Box(-2, -2, 1, 1, S("icon"));
  frame = Build();
  ASSERT_EQ(frame.drawCalls(), 2);
  EXPECT_EQ(frame.batches[0].quadCount, 2);
}

// The nesting depth is the stencil reference. A begin increments where the current depth matches
// (0, then 1), content tests against 2, and the ends decrement from 2 and then 1. The first end
// and the last of the three meet depth 0 and yield no batch, so the tube is drawn unmasked at 0.
TEST_F(Batcher, MasksTakeStencilLevelsAndUnbalancedEndsAreHarmless) {
  DrawItem mask = Kind(Box(0, 0, 2, 2, S("tube_mask")), DrawKind::MaskBegin);
  DrawItem end = Kind(Box(0, 0, 2, 2), DrawKind::MaskEnd);
  list.items = {end, mask, mask, Box(0, 0, 2, 2, S("band")), end, end, end, Box(0, 0, 2, 2, S("tube"))};
  BatchFrame frame = Build();
  std::vector<std::pair<StencilMode, int>> states;
  for (const Batch& b : frame.batches) states.emplace_back(b.stencil, b.stencilRef);
  std::vector<std::pair<StencilMode, int>> expected = {{StencilMode::Increment, 0}, {StencilMode::Increment, 1},
                                                       {StencilMode::Test, 2},      {StencilMode::Decrement, 2},
                                                       {StencilMode::Decrement, 1}, {StencilMode::Test, 0}};
  EXPECT_EQ(states, expected);
}

TEST_F(Batcher, FillAndNineSliceGeometry) {
  Sprite sliced;
  sliced.name = "sliced";
  sliced.width = sliced.height = 8;
  sliced.border[0] = sliced.border[1] = sliced.border[2] = sliced.border[3] = 2;
  atlas.SetImage("sliced", Bitmap(8, 8, 0xFFFFFFFF));
  const Sprite* s = SpriteRegistry::Register(sliced);

  // Quads are columns times rows left after cutting. With fill 0.5 the cut lies at y = 2, between
  // the borders at 0.5 and 3.5, leaving two rows of three. With fill 0.05 it lies at 0.2, inside
  // the bottom border, leaving one row.
  struct Case {
    float w, h, fill, borderScale;
    int quads;
    float top, leftColumn;  // top of the drawn area; width of the left column
  } cases[] = {
      {4, 4, 1, 0.25f, 9, 4, 0.5f},     // borders of 2 px × 0.25 = 0.5 units
      {4, 4, 0.5f, 0.25f, 6, 2, 0.5f},  // the fill cuts the middle row
      {4, 4, 0.05f, 0.25f, 3, 0.2f, 0.5f},
      {0.5f, 4, 1, 0.25f, 6, 4, 0.25f},  // too narrow: the borders shrink to fit, no middle column
      {4, 4, 0, 0.25f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    DrawItem item = Box(0, 0, c.w, c.h, s);
    item.sliced = true;
    item.fillAmount = c.fill;
    item.borderScale = c.borderScale;
    list.items = {item};
    BatchFrame frame = Build();
    // A fill of 0 gives no batch at all, so the first one must not be touched blindly.
    int quads = frame.batches.empty() ? 0 : frame.batches[0].quadCount;
    ASSERT_EQ(quads, c.quads) << c.w << " fill " << c.fill;
    if (!quads) continue;
    float top = -1, left = 1e9f;
    for (const BatchVertex& v : frame.vertices) top = std::max(top, v.y);
    // The smallest x right of the outer edge at 0 is where the left column ends; the threshold
    // skips the edge itself.
    for (const BatchVertex& v : frame.vertices)
      if (v.x > 1e-4f) left = std::min(left, v.x);
    EXPECT_NEAR(top, c.top, 1e-4f) << c.w << " fill " << c.fill;
    EXPECT_NEAR(left, c.leftColumn, 1e-4f) << c.w << " fill " << c.fill;
  }
}

// Colour is multiplied by alpha before it becomes bytes: red 1 × 0.5 gives 127.5, rounded to 128,
// and green 0.5 × 0.5 gives 63.75, rounded to 64.
TEST_F(Batcher, ColoursArePremultipliedAndInvisibleItemsSkipped) {
  DrawItem half = Box(0, 0, 1, 1);
  half.color = {1, 0.5f, 0, 0.5f};
  DrawItem clear = Box(0, 0, 1, 1);
  clear.color.a = 0;
  DrawItem offscreen = Box(10, 0, 1, 1);
  DrawItem grey = Box(1, 1, 1, 1);
  grey.material = DrawMaterial::Grey;
  list.items = {half, clear, offscreen, grey};
  BatchFrame frame = Build();
  // Two quads remain of four items: the one with zero alpha and the one at x = 10, outside the
  // default view, leave no vertices. Vertex 4 therefore belongs to the grey box.
  ASSERT_EQ(frame.vertices.size(), 8u);
  const BatchVertex& v = frame.vertices[0];
  EXPECT_EQ(v.r, 128);
  EXPECT_EQ(v.g, 64);
  EXPECT_EQ(v.b, 0);
  EXPECT_EQ(v.a, 128);
  EXPECT_EQ(v.grey, 0);
  EXPECT_EQ(frame.vertices[4].grey, 1);
  // Plain colour samples the atlas's white patch.
  EXPECT_FLOAT_EQ(v.u, atlas.whiteUv()[0]);
}

// A frame that meets a sprite and glyphs for the first time packs them on the way and comes out
// as it does once they are there.
TEST_F(Batcher, NewSpritesAndGlyphsAreDrawnInTheFrameThatFirstShowsThem) {
  // Set after the fixture packed the atlas, so the first build has to add this image itself.
  atlas.SetImage("late", Bitmap(8, 8, 0x00FF00FF));
  Sprite late;
  late.name = "late";
  late.width = late.height = 8;
  const Sprite* added = SpriteRegistry::Register(late);
  list.items = {Box(0, 0, 1, 1, S("tube")), Box(1, 0, 1, 1, added), Text(-1, 2, 3, 0.6f, "Qz\u00E5 new")};
  BatchFrame first = Build();
  EXPECT_TRUE(atlas.Contains(added));
  EXPECT_FALSE(added->placeholder);
  BatchFrame again = Build();
  ASSERT_EQ(first.vertices.size(), again.vertices.size());
  ASSERT_GT(first.vertices.size(), 8u) << "the text made quads too";
  // Texture coordinates must match exactly: vertices written before a sprite or glyph got its
  // place would carry other values than in the second frame.
  for (std::size_t i = 0; i < first.vertices.size(); ++i) {
    EXPECT_EQ(first.vertices[i].u, again.vertices[i].u) << i;
    EXPECT_EQ(first.vertices[i].x, again.vertices[i].x) << i;
  }
  EXPECT_EQ(first.drawCalls(), again.drawCalls());
}

TEST_F(Batcher, VeryLargeBatchesSplitToFitSixteenBitIndices) {
  // All boxes share one state and could go into a single call, so only the quad limit can split
  // them.
  for (int i = 0; i < SpriteBatcher::kMaxQuadsPerBatch + 10; ++i) list.items.push_back(Box(0, 0, 0.1f, 0.1f));
  BatchFrame frame = Build();
  ASSERT_EQ(frame.drawCalls(), 2);
  EXPECT_EQ(frame.batches[0].quadCount, SpriteBatcher::kMaxQuadsPerBatch);
  // The second batch starts right behind the first in the same vertex array, at four vertices per
  // quad. Its indices must count from firstVertex to stay within sixteen bits.
  EXPECT_EQ(frame.batches[1].firstVertex, SpriteBatcher::kMaxQuadsPerBatch * 4);
}

}  // namespace
}  // namespace engine
