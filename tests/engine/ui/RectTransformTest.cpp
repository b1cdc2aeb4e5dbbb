/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle and a place in
 * the parent, and how the canvas scales to the screen. Boxes are built on a canvas, changed
 * through the setters and read back at once, with no frame run between. Results are compared in
 * local, canvas layout and world space, so the conversions between these are tested along the way.
 */
#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/LayoutScreen.h"

namespace uitest {
namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, float eps = kEps) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

// Size is the anchor span times the parent size plus sizeDelta, not below 0; rect starts at -pivot
// * size; position is the pivot's point between the anchors plus anchored. For "stretched with
// insets" the width is 400 - 20 = 380, rect.x is -0.5 * 380 = -190 and position.x is 0.5 * 400 +
// 10 = 210.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Rect rect;         // local, relative to the pivot
  Vector2 position;  // local position in the parent (parent rect min at 0, 0; 400 × 200)
};

// The parent is 400 × 200 with its pivot at its lower-left corner.
const AnchorCase kAnchorCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {200, 100}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {200, 100}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-20, -40}, {-190, -80, 380, 160}, {210, 100}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {395, 195}},
    {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, -30, 400, 30}, {200, 200}},
    {"middle half, pivot low-left", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 200}, {100, 0}},
    {"negative width clamps to 0",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {-30, 20},
     {0, -10, 0, 20},
     {200, 100}},
    {"shrunk past zero", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {-500, -10}, {0, 0, 0, 190}, {0, 0}},
};

class RectTransformTest : public UiScene {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = Box("Parent", canvas->transform(), 100, 200, 400, 200);
  for (const auto& c : kAnchorCases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own child, so no setting carries over from the case before.
    auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(c.name, parent)->transform());
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchored);
    rt->SetSizeDelta(c.sizeDelta);
    Rect r = rt->rect();
    EXPECT_NEAR(r.x, c.rect.x, kEps);
    EXPECT_NEAR(r.y, c.rect.y, kEps);
    EXPECT_NEAR(r.width, c.rect.width, kEps);
    EXPECT_NEAR(r.height, c.rect.height, kEps);
    ExpectNear(Vector2(rt->localPosition()), c.position);

    // Setting the local position moves the anchored position by the same amount.
    rt->SetLocalPosition(rt->localPosition() + Vector3{3, 4, 0});
    ExpectNear(rt->anchoredPosition(), c.anchored + Vector2{3, 4});

    // World corners: bottom-left, top-left, top-right, bottom-right, in canvas layout space.
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // This is the pivot in canvas layout space, including the (3, 4) shift made above. The rect is
    // relative to the pivot, so adding its corners gives the expected points. For "centred" the
    // origin is (303, 304) and the bottom-left corner (253, 279).
    Vector2 origin = LayoutMin(parent, canvas) + c.position + Vector2{3, 4};
    Vector2 expected[4] = {{c.rect.xMin(), c.rect.yMin()},
                           {c.rect.xMin(), c.rect.yMax()},
                           {c.rect.xMax(), c.rect.yMax()},
                           {c.rect.xMax(), c.rect.yMin()}};
    for (int i = 0; i < 4; ++i) {
      Vector3 local = canvas->transform()->InverseTransformPoint(corners[i]);
      // Local points are measured from the canvas pivot; subtracting the rect's minimum moves the
      // origin to its lower-left corner, as in layout space.
      Rect cr = canvas->rectTransform()->rect();
      ExpectNear({local.x - cr.x, local.y - cr.y}, origin + expected[i], 0.01f);
    }
  }
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = Box("Parent", canvas->transform(), 0, 0, 400, 200);
  RectTransform* rt = Box("Child", parent, 0, 0, 0, 0);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.5f, 0.5f});
  // With anchors on the parent's corners the offsets act as insets: the width is 400 - 10 - 30 =
  // 360 and the height 200 - 20 - 40 = 140.
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_NEAR(rt->rect().width, 360, kEps);
  EXPECT_NEAR(rt->rect().height, 140, kEps);
  ExpectNear(rt->offsetMin(), {10, 20});
  ExpectNear(rt->offsetMax(), {-30, -40});

  // The anchors stay stretched, so the size has to come from sizeDelta: 100 - 400 = -300.
  rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
  EXPECT_NEAR(rt->rect().width, 100, kEps);
  EXPECT_NEAR(rt->sizeDelta().x, -300, kEps);
  EXPECT_EQ(rt->anchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rt->anchorMax(), (Vector2{1, 1}));

  rt->SetInsetAndSizeFromParentEdge(Edge::Top, 15, 50);
  // The parent lies at the canvas origin, so its top edge is at y 200 and the box's bottom at 135.
  EXPECT_NEAR(LayoutMin(rt, canvas).y, 200 - 15 - 50, kEps);
  EXPECT_NEAR(rt->rect().height, 50, kEps);
}

TEST_F(RectTransformTest, SetParentKeepsLocalPlacementOrWorldPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* a = Box("A", canvas->transform(), 0, 0, 400, 400);
  RectTransform* b = Box("B", canvas->transform(), 500, 600, 200, 200);
  RectTransform* child = Box("Child", a, 10, 20, 30, 40);

  // false keeps the anchored position, so the box moves with its new parent to (500 + 10, 600 +
  // 20).
  child->SetParent(b, false);
  ExpectNear(child->anchoredPosition(), {10, 20});
  ExpectNear(child->sizeDelta(), {30, 40});
  ExpectNear(LayoutMin(child, canvas), {510, 620});

  // true keeps the place on screen instead. A starts at (0, 0), so the anchored position becomes
  // the layout position, (510, 620), even though that lies outside A.
  child->SetParent(a, true);
  ExpectNear(LayoutMin(child, canvas), {510, 620});
  ExpectNear(child->anchoredPosition(), {510, 620});
  ExpectNear(child->sizeDelta(), {30, 40});
}

// The reference layout is 1080 × 1920. match 0 scales by width, 1 by height, and 0.5 takes the
// geometric mean of both ratios. canvasSize is the screen size divided by scale: at 1536 × 2048
// with match 1, scale is about 1.0667 and the canvas 1440 × 1920.
struct ScalerCase {
  int width, height;
  float match;
  float scale;
  Vector2 canvasSize;
};

TEST_F(RectTransformTest, CanvasScalerFitsReferenceLayoutToScreen) {
  const ScalerCase cases[] = {
      {1080, 1920, 0, 1, {1080, 1920}},
      {1080, 2340, 0, 1, {1080, 2340}},
      {540, 960, 0, 0.5f, {1080, 1920}},
      {1536, 2048, 1, 2048.0f / 1920, {1440, 1920}},
      {1536, 2048, 0, 1536.0f / 1080, {1080, 1440}},
      {1536,
       2048,
       0.5f,
       std::sqrt(1536.0f / 1080 * 2048.0f / 1920),
       {1536 / std::sqrt(1536.0f / 1080 * 2048.0f / 1920), 2048 / std::sqrt(1536.0f / 1080 * 2048.0f / 1920)}},
  };
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
    Screen::SetSize(c.width, c.height);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    ExpectNear(canvas->rectTransform()->rect().size(), c.canvasSize, 0.01f);
    EXPECT_NEAR(LayoutScreen::Size().x, c.canvasSize.x, 0.01f);

    // The canvas fills the camera's view: 10 world units tall, centred on x = 0.
    Vector3 corners[4];
    canvas->rectTransform()->GetWorldCorners(corners);
    // Half the height is 5 units and the width follows the aspect ratio: 1536 × 2048 gives 5 *
    // 0.75 = 3.75.
    float halfWidth = 5.0f * c.width / c.height;
    EXPECT_NEAR(corners[0].x, -halfWidth, 1e-4f);
    EXPECT_NEAR(corners[0].y, -5, 1e-4f);
    EXPECT_NEAR(corners[2].x, halfWidth, 1e-4f);
    EXPECT_NEAR(corners[2].y, 5, 1e-4f);
  }
}

TEST_F(RectTransformTest, ScreenLayoutAndWorldConversionsAgree) {
  Screen::SetSize(540, 960);
  MakeCanvas();
  // At 540 × 960 both ratios to the reference are 0.5, so one screen pixel is two layout units
  // whatever the match value. The screen centre therefore maps to (540, 960), which is also where
  // the world origin lands below.
  ExpectNear(LayoutScreen::ScreenToLayout({270, 480}), {540, 960});
  ExpectNear(LayoutScreen::LayoutToScreen({1080, 0}), {540, 0});
  Vector3 world = LayoutScreen::LayoutToWorld({1080, 1920});
  EXPECT_NEAR(world.x, 5.0f * 540 / 960, 1e-4f);
  EXPECT_NEAR(world.y, 5, 1e-4f);
  ExpectNear(LayoutScreen::WorldToLayout({0, 0, 0}), {540, 960});
}

}  // namespace
}  // namespace uitest
