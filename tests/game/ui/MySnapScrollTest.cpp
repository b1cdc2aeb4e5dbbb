// The snap scroller on a row of screen-wide tabs: the layout of the row, the swipe that changes
// the tab (and the one that does not), the bounds, the callback, the drag limits and the glide;
// and the motion scene that wires it (and the shaker) to a finger.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/headless/Driver.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/uidriver/UiDriver.h"
#include "game/scenes/MenuMotionScene.h"
#include "game/ui/MySnapScroll.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::ui::PointerEventData;
using engine::ui::SceneNode;

constexpr float W = 1080;  // the default screen's width in layout units, and in pixels

class SnapScrollTest : public uitest::UiScene {
 protected:
  MySnapScroll* Build(int tabs) {
    SceneNode canvas(MakeCanvas()->gameObject());
    SceneNode view = canvas.Child("View").Stretch();
    SceneNode content = view.Child("ContentPanel").Stretch();
    snap = view.Add<MySnapScroll>();
    snap->ContentPanel = content.rect();
    for (int i = 0; i < tabs; ++i)
      snap->Tabs.push_back(content.Child("Tabs" + std::to_string(i)).Anchors({0.5f, 0}, {0.5f, 1}).Size(10, 0).rect());
    snap->SetFocusCallBack([this] { ++callbacks; });
    Frame();
    return snap;
  }
  // A drag whose finger travels `share` of the screen width to the left (negative: to the right).
  void Swipe(float share) {
    PointerEventData e;
    e.position = {W / 2, 500};
    snap->StartDrag(e);
    e.position.x -= share * W;
    snap->OnDrag(e);
    snap->StopDrag(e);
  }
  float ContentX() const { return snap->ContentPanel->anchoredPosition().x; }

  MySnapScroll* snap = nullptr;
  int callbacks = 0;
};

TEST_F(SnapScrollTest, LaysTheTabsOutScreenWideAroundTheMiddleOne) {
  Build(5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(snap->Tabs[i]->rect().width, W);
    EXPECT_FLOAT_EQ(snap->Tabs[i]->anchoredPosition().x, W * (i - 2)) << i;
  }
  Build(4);
  EXPECT_FLOAT_EQ(snap->Tabs[0]->anchoredPosition().x, -2 * W);
  EXPECT_FLOAT_EQ(snap->Tabs[3]->anchoredPosition().x, W);
}

TEST_F(SnapScrollTest, SwipesChangeTheTabByOneWithinTheBounds) {
  struct Case {
    int from;
    float share;
    int to;
  } cases[] = {{2, 0.10f, 3}, {2, 0.09f, 2}, {2, -0.10f, 1}, {2, -0.09f, 2}, {4, 0.5f, 4}, {0, -0.5f, 0}, {3, 0.9f, 4}};
  Build(5);
  for (const Case& c : cases) {
    snap->SetMixTabIndex(c.from);
    const int before = callbacks;
    Swipe(c.share);
    EXPECT_EQ(snap->MinTabIndex, c.to) << "from " << c.from << " by " << c.share;
    EXPECT_EQ(callbacks, before + 1) << "the callback runs at the end of every drag";
    EXPECT_FALSE(snap->IsDragging);
  }
}

TEST_F(SnapScrollTest, GlidesToTheTabAfterTheDragAndNotDuringIt) {
  Build(5);
  Swipe(0.2f);
  ASSERT_EQ(snap->MinTabIndex, 3);
  Frame();
  const float firstStep = ContentX();
  EXPECT_NEAR(firstStep, -W * 8 / 60, 0.5f) << "one step covers frame time x 8 of the way";
  Frame(120);
  EXPECT_NEAR(ContentX(), -W, 0.5f);

  PointerEventData e;
  snap->StartDrag(e);
  snap->SetMixTabIndex(0);
  Frame(30);
  EXPECT_NEAR(ContentX(), -W, 0.5f) << "no snapping while the finger is down";
}

TEST_F(SnapScrollTest, ADragBeyondTheRowIsPutBackAtItsLimit) {
  Build(5);
  PointerEventData e;
  snap->StartDrag(e);
  snap->ContentPanel->SetAnchoredPosition({3 * W, 40});
  snap->OnDrag(e);
  EXPECT_EQ(snap->ContentPanel->anchoredPosition(), engine::Vector2(2 * W, 0));
  snap->ContentPanel->SetAnchoredPosition({-3 * W, 0});
  snap->OnDrag(e);
  EXPECT_EQ(snap->ContentPanel->anchoredPosition(), engine::Vector2(-2 * W, 0));
}

// The starting tab (2) lies outside a row of two: the row stays put instead of reading past its
// end, and swipes stop at the row's own last tab.
TEST_F(SnapScrollTest, AShortRowNeverLeavesItsTabs) {
  Build(2);
  Frame(30);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  snap->SetMixTabIndex(1);
  Frame(120);
  EXPECT_NEAR(ContentX(), 0, 0.5f) << "tab 1 of two sits at x = 0";
  Swipe(0.5f);
  EXPECT_EQ(snap->MinTabIndex, 1);
  Swipe(-0.5f);
  EXPECT_EQ(snap->MinTabIndex, 0);
  Frame(120);
  EXPECT_NEAR(ContentX(), W, 0.5f);
}

}  // namespace

namespace {

// The motion scene under a finger: the scroll view's event trigger feeds the snap scroller, and
// the shake button shakes the card, which comes back to its place.
class MotionSceneTest : public uitest::UiScene {
 protected:
  nlohmann::json Do(const std::string& line) { return nlohmann::json::parse(driver.Execute(line)); }
  engine::Driver driver{engine::Driver::Options{}};
};

TEST_F(MotionSceneTest, ASwipeTurnsThePageAndTheButtonShakesTheCard) {
  engine::ui::RegisterDriverCommands(driver);
  BuildMenuMotionScene();
  Frame();
  auto* snap = engine::Driver::FindPath("MenuMotion/SnapScroll")->GetComponent<MySnapScroll>();
  ASSERT_EQ(snap->MinTabIndex, 2);
  EXPECT_TRUE(Do("drag SnapScroll -300 0")["ok"]);
  EXPECT_EQ(snap->MinTabIndex, 3);
  Frame(120);
  EXPECT_NEAR(snap->ContentPanel->anchoredPosition().x, -W, 1);
  Do("drag SnapScroll 60 0");
  EXPECT_EQ(snap->MinTabIndex, 3) << "a short swipe snaps back";

  engine::Transform* card = engine::Driver::FindPath("ShakeCard")->transform();
  const engine::Vector3 rest = card->localPosition();
  Do("tap ButtonShake");
  Frame(3);
  EXPECT_GT(std::hypot(card->localPosition().x - rest.x, card->localPosition().y - rest.y), 1);
  Frame(90);
  EXPECT_LT(std::hypot(card->localPosition().x - rest.x, card->localPosition().y - rest.y), 0.1f);
}

}  // namespace
