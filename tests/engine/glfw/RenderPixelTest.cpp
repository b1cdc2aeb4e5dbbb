// Chosen pixels of frames drawn by the real GL backend under Xvfb.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "tests/engine/glfw/GlTestWindow.h"

namespace engine::test {
namespace {

const Color kBackground{0.2f, 0.2f, 0.2f, 1};

// A bottle-like mask: an opaque rounded column with transparent margins.
Bitmap BottleMask() {
  Bitmap b(32, 96);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 32; ++x) {
      // Distances are taken from pixel centres. dy stays 0 within 32 rows of the middle (row 48),
      // which gives the straight part; beyond that it grows and rounds the ends, so the shape
      // spans rows 4 to 91.
      float dx = std::fabs(x + 0.5f - 16), dy = std::max(0.0f, std::fabs(y + 0.5f - 48) - 32);
      if (std::sqrt(dx * dx + dy * dy) < 12) b.at(x, y)[0] = b.at(x, y)[1] = b.at(x, y)[2] = b.at(x, y)[3] = 255;
    }
  return b;
}

DrawItem Image(const Sprite* sprite, Vector2 centre, float w, float h, Color color = Color::white(),
               float degrees = 0) {
  DrawItem item;
  item.sprite = sprite;
  item.color = color;
  SetRect(item, centre, w, h, degrees);
  return item;
}

void ExpectColor(Rgb got, Rgb want, const char* what, int tolerance = 12) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// kBackground as bytes: 0.2 × 255 = 51.
constexpr Rgb kBg{51, 51, 51};

class RenderPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is one static shared by all tests in the process, so it is emptied before each one
    // adds its own items.
    GlTestWindow::list().Clear();
    GlTestWindow::list().clearColor = kBackground;
  }
  DrawList& list() { return GlTestWindow::list(); }
};

// Liquid bands stay level while their bottle turns: inside the turned shape each band shows,
// outside it (but inside the band) the background does.
TEST_F(RenderPixels, TurnedBottleClipsItsBandsToItsShape) {
  REQUIRE_WINDOW();
  const Sprite* mask = GlTestWindow::AddSprite("test/bottle_mask", BottleMask());
  const float angle = 35, w = 1.2f, h = 3.6f;
  DrawItem begin = Image(mask, {0, 0}, w, h, Color::white(), angle);
  begin.kind = DrawKind::MaskBegin;
  list().items.push_back(begin);
  const Color bands[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  // The bands are centred at y = -1.5, -0.5, 0.5 and 1.5 and are 1 unit tall, so they tile -2 to 2
  // with boundaries on whole numbers. They are not turned, and at 5 units wide they reach past the
  // sampled x range on both sides.
  for (int i = 0; i < 4; ++i) list().items.push_back(Image(nullptr, {0, -1.5f + i}, 5, 1, bands[i]));
  DrawItem end;
  end.kind = DrawKind::MaskEnd;
  list().items.push_back(end);
  Bitmap frame = GlTestWindow::Draw();

  const Rgb bandRgb[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  float a = angle * Mathf::Deg2Rad;
  int inside = 0, outside = 0;
  for (float y = -1.95f; y < 2; y += 0.1f)
    for (float x = -2.4f; x < 2.4f; x += 0.1f) {
      // Distance to the capsule the mask picture draws (radius 12 px, straight part 64 px).
      float u = x * std::cos(a) + y * std::sin(a), v = -x * std::sin(a) + y * std::cos(a);
      // u and v are the sample turned back into the mask's own axes. The 32 × 96 picture is drawn
      // 1.2 × 3.6, or 0.0375 units per pixel, so the 12-pixel radius becomes 0.45 and the 32-pixel
      // half of the straight part becomes 1.2.
      float du = std::fabs(u), dv = std::max(0.0f, std::fabs(v) - 1.2f);
      float distance = std::sqrt(du * du + dv * dv) - 0.45f;
      float bandEdge = std::fabs(y - std::round(y));  // 0 on a boundary between two bands
      // At 48 pixels per unit, 0.08 is nearly 4 pixels and 0.06 nearly 3. Samples closer than that
      // to the outline, or to a band boundary inside the shape, are skipped because they may hold
      // blended colours.
      if (distance < -0.08f && bandEdge > 0.06f) {
        // Maps y from -2 up to 2 onto band 0 to 3: y = 0.35 gives floor(2.35) = 2, the blue band.
        int band = static_cast<int>(std::floor(y + 2));
        ExpectColor(GlTestWindow::At(frame, {x, y}), bandRgb[band], "inside the turned bottle");
        ++inside;
      } else if (distance > 0.08f) {
        ExpectColor(GlTestWindow::At(frame, {x, y}), kBg, "outside the turned bottle");
        ++outside;
      }
    }
  // The loops would pass without checking anything if the geometry above went wrong, so a minimum
  // number of samples on each side is required.
  EXPECT_GT(inside, 40);
  EXPECT_GT(outside, 400);
}

TEST_F(RenderPixels, NestedMasksClipToTheirOverlap) {
  REQUIRE_WINDOW();
  DrawItem outer = Image(nullptr, {-0.5f, 0}, 2, 2);  // x from -1.5 to 0.5
  outer.kind = DrawKind::MaskBegin;
  DrawItem inner = Image(nullptr, {0.5f, 0}, 2, 2);  // x from -0.5 to 1.5
  inner.kind = DrawKind::MaskBegin;
  DrawItem end;
  end.kind = DrawKind::MaskEnd;
  // MaskEnd closes the innermost open mask, so the order matters: red is drawn under both masks,
  // green under the outer alone, blue under none. The masks overlap for x from -0.5 to 0.5 and y
  // from -1 to 1. Green starts at y = 1.3, above the outer box, so it must not appear at all in
  // this first frame.
  list().items = {outer,
                  inner,
                  Image(nullptr, {0, 0}, 4, 1, {1, 0, 0, 1}),
                  end,
                  Image(nullptr, {0, 1.5f}, 4, 0.4f, {0, 1, 0, 1}),
                  end,
                  Image(nullptr, {0, -1.5f}, 4, 0.4f, {0, 0, 1, 1})};
  Bitmap frame = GlTestWindow::Draw();
  ExpectColor(GlTestWindow::At(frame, {0, 0}), {255, 0, 0}, "inside both masks");
  ExpectColor(GlTestWindow::At(frame, {-1, 0}), kBg, "inside the outer mask only");
  ExpectColor(GlTestWindow::At(frame, {1, 0}), kBg, "inside the inner mask only");
  ExpectColor(GlTestWindow::At(frame, {-1, 0.9f}), kBg, "outer mask, above the red strip");
  ExpectColor(GlTestWindow::At(frame, {-1, 1.5f}), kBg, "outside the outer mask's box");
  ExpectColor(GlTestWindow::At(frame, {0, 0.95f}), kBg, "between the strips");
  // After the inner mask ends, content is clipped to the outer mask alone; after both, nothing.
  DrawItem green = Image(nullptr, {0, 0.8f}, 4, 0.3f, {0, 1, 0, 1});
  // Green now spans y from 0.65 to 0.95, inside the outer box. At x = -1 it shows only if the
  // inner mask has really ended, since that one starts at x = -0.5; at x = 1 it must still be cut
  // by the outer mask, which stops at 0.5.
  list().items = {outer, inner, end, green, end, Image(nullptr, {0, -1.5f}, 4, 0.4f, {0, 0, 1, 1})};
  frame = GlTestWindow::Draw();
  ExpectColor(GlTestWindow::At(frame, {-1, 0.8f}), {0, 255, 0}, "outer mask after the inner one ended");
  ExpectColor(GlTestWindow::At(frame, {1, 0.8f}), kBg, "outside the outer mask");
  ExpectColor(GlTestWindow::At(frame, {1.8f, -1.5f}), {0, 0, 255}, "after every mask ended");
}

TEST_F(RenderPixels, HalfFillShowsTheLowerHalfOnly) {
  REQUIRE_WINDOW();
  const Sprite* red = GlTestWindow::AddSprite("test/red", Bitmap(16, 16, 0xFF0000FF));
  DrawItem item = Image(red, {0, 0}, 2, 4);  // y from -2 to 2
  // Half of the 4-unit height puts the cut at y = 0; the nearest samples, at ±0.1, lie almost 5
  // pixels to either side of it.
  item.fillAmount = 0.5f;
  list().items = {item};
  Bitmap frame = GlTestWindow::Draw();
  for (float y : {-1.9f, -1.0f, -0.1f}) ExpectColor(GlTestWindow::At(frame, {0, y}), {255, 0, 0}, "lower half");
  for (float y : {0.1f, 1.0f, 1.9f}) ExpectColor(GlTestWindow::At(frame, {0, y}), kBg, "upper half");
}

TEST_F(RenderPixels, GreyMaterialTurnsRedGreyAndTintMultiplies) {
  REQUIRE_WINDOW();
  const Sprite* red = GlTestWindow::AddSprite("test/red", Bitmap(16, 16, 0xFF0000FF));
  const Sprite* white = GlTestWindow::AddSprite("test/white", Bitmap(16, 16, 0xFFFFFFFF));
  DrawItem grey = Image(red, {-1, 0}, 1, 1);
  grey.material = DrawMaterial::Grey;
  DrawItem tinted = Image(white, {1, 0}, 1, 1, {0, 0.5f, 1, 1});
  // The expected value is 255 × 0.5 + 51 × 0.5 = 153. Adding the white without scaling it by its
  // alpha would saturate at 255 instead.
  DrawItem halfAlpha = Image(white, {0, 2}, 1, 1, {1, 1, 1, 0.5f});
  list().items = {grey, tinted, halfAlpha};
  Bitmap frame = GlTestWindow::Draw();
  // 76 is 255 × 0.299, the usual luma weight of red. A plain average of the channels would give
  // 85, which the tolerance of 4 rules out.
  ExpectColor(GlTestWindow::At(frame, {-1, 0}), {76, 76, 76}, "grey material", 4);
  ExpectColor(GlTestWindow::At(frame, {1, 0}), {0, 128, 255}, "tint", 4);
  // Premultiplied blending: half white over the background.
  ExpectColor(GlTestWindow::At(frame, {0, 2}), {153, 153, 153}, "half-transparent white", 4);
}

TEST_F(RenderPixels, NineSliceKeepsCornersAndStretchesTheMiddle) {
  REQUIRE_WINDOW();
  // A 32 × 32 picture: a 4-pixel red frame around a blue middle.
  Bitmap framed(32, 32, 0xFF0000FF);
  // Turns the middle from red to blue by changing two channels; green stays 0 and alpha 255. Rows
  // and columns 4 to 27 are recoloured, leaving 4 pixels on each side.
  for (int y = 4; y < 28; ++y)
    for (int x = 4; x < 28; ++x) framed.at(x, y)[0] = 0, framed.at(x, y)[2] = 255;
  float border[4] = {4, 4, 4, 4};
  const Sprite* panel = GlTestWindow::AddSprite("test/framed", framed, border);
  DrawItem item = Image(panel, {0, 0}, 4, 3);
  item.sliced = true;
  // 4 border pixels × 0.1 = 0.4 units. The panel spans x from -2 to 2 and y from -1.5 to 1.5, so
  // the left border ends at x = -1.6 and the top one starts at y = 1.1; the samples at -1.7 and
  // -1.45 lie on either side of the left edge.
  item.borderScale = 0.1f;  // borders are 0.4 world units whatever the size
  list().items = {item};
  Bitmap frame = GlTestWindow::Draw();
  ExpectColor(GlTestWindow::At(frame, {-1.8f, 0}), {255, 0, 0}, "left border");
  ExpectColor(GlTestWindow::At(frame, {-1.7f, 0}), {255, 0, 0}, "left border, its inner half");
  ExpectColor(GlTestWindow::At(frame, {-1.45f, 0}), {0, 0, 255}, "just inside the left border");
  ExpectColor(GlTestWindow::At(frame, {0, 1.3f}), {255, 0, 0}, "top border");
  ExpectColor(GlTestWindow::At(frame, {1.8f, -1.3f}), {255, 0, 0}, "bottom-right corner");
  ExpectColor(GlTestWindow::At(frame, {1.4f, -1.0f}), {0, 0, 255}, "stretched middle");
}

// A picture first drawn after others reaches the texture (only its rows are sent when the
// texture keeps its size), and the pictures drawn before keep their pixels.
TEST_F(RenderPixels, APictureAddedLaterDrawsBesideTheEarlierOnes) {
  REQUIRE_WINDOW();
  // The atlas belongs to the shared window and outlives each test. These names are used nowhere
  // else here, so the pictures are new to it when this test draws them.
  const Sprite* red = GlTestWindow::AddSprite("test/later_red", Bitmap(8, 8, 0xFF0000FF));
  list().items = {Image(red, {-1, 0}, 1, 1)};
  // This frame is drawn for its effect on the texture, and the returned pixels are dropped: red
  // has to be there before green and blue are added.
  GlTestWindow::Draw();
  const Sprite* green = GlTestWindow::AddSprite("test/later_green", Bitmap(8, 8, 0x00FF00FF));
  const Sprite* blue = GlTestWindow::AddSprite("test/later_blue", Bitmap(8, 40, 0x0000FFFF));
  list().items = {Image(red, {-1, 0}, 1, 1), Image(green, {1, 0}, 1, 1), Image(blue, {0, 2}, 1, 1)};
  Bitmap frame = GlTestWindow::Draw();
  ExpectColor(GlTestWindow::At(frame, {-1, 0}), {255, 0, 0}, "the picture drawn before");
  ExpectColor(GlTestWindow::At(frame, {1, 0}), {0, 255, 0}, "a picture added later");
  ExpectColor(GlTestWindow::At(frame, {0, 2}), {0, 0, 255}, "a taller picture added later");
}

TEST_F(RenderPixels, MissingPictureIsMagenta) {
  REQUIRE_WINDOW();
  Sprite s;
  s.name = "test/not_there";
  s.width = s.height = 8;
  const Sprite* missing = SpriteRegistry::Register(s);
  // The first sprite is registered with a size but never given a picture; the second name is never
  // registered. A null sprite draws as a plain coloured quad, which would be white here, so
  // magenta shows that Get returned something else for the unknown name.
  list().items = {Image(missing, {0, 0}, 1, 1), Image(SpriteRegistry::Get("test/never_registered"), {0, 2}, 1, 1)};
  Bitmap frame = GlTestWindow::Draw();
  ExpectColor(GlTestWindow::At(frame, {0, 0}), {255, 0, 255}, "sprite without a picture");
  ExpectColor(GlTestWindow::At(frame, {0, 2}), {255, 0, 255}, "unknown sprite");
}

// Text lands inside its rectangle, at the alignment asked for.
TEST_F(RenderPixels, TextIsDrawnWhereItsRectIs) {
  REQUIRE_WINDOW();
  // Rects are x, y, width, height with y at the lower edge: the first covers x from -2.5 to 0.5
  // and y from 2 to 3, the second x from -0.5 to 2.5 and y from -3 to -2.
  const Rect rects[2] = {{-2.5f, 2, 3, 1}, {-0.5f, -3, 3, 1}};
  const TextAlign aligns[2] = {TextAlign::UpperLeft, TextAlign::LowerRight};
  for (int i = 0; i < 2; ++i) {
    DrawItem text;
    text.kind = DrawKind::Text;
    text.text = "HHHH";
    text.fontSize = 0.6f;
    text.align = aligns[i];
    SetRect(text, rects[i].center(), rects[i].width, rects[i].height);
    list().items.push_back(text);
  }
  Bitmap frame = GlTestWindow::Draw();
  // Counts samples, not pixels: a step of 0.02 is slightly less than a pixel (1/48), so some
  // pixels count twice. The equality below relies on both rectangles starting a whole number of
  // steps from the full-screen one, such as 15 steps from x = -2.8 to -2.5; a rectangle off that
  // grid would be sampled at other points and could give another count.
  auto bright = [&](Rect r) {
    int count = 0;
    for (float y = r.yMin(); y < r.yMax(); y += 0.02f)
      for (float x = r.xMin(); x < r.xMax(); x += 0.02f) count += GlTestWindow::At(frame, {x, y}).r > 200;
    return count;
  };
  // The whole screen holds no bright pixel outside the two rectangles.
  int total = bright({-2.8f, -5, 5.6f, 10});
  int inRects = bright(rects[0]) + bright(rects[1]);
  EXPECT_GT(inRects, 500);
  EXPECT_EQ(total, inRects);
  // Upper-left: ink near the rectangle's left edge, none near its right edge.
  EXPECT_GT(bright({-2.5f, 2, 0.4f, 1}), 0);
  // The strip covers the last 0.9 of the rectangle's 3 units, so the ink may be at most 2.1 units
  // wide. A longer string or a larger font needs a narrower strip, here and in the mirrored check
  // below.
  EXPECT_EQ(bright({-0.4f, 2, 0.9f, 1}), 0);
  // Lower-right: the reverse.
  EXPECT_GT(bright({2.1f, -3, 0.4f, 1}), 0);
  EXPECT_EQ(bright({-0.5f, -3, 0.9f, 1}), 0);
}

}  // namespace
}  // namespace engine::test
