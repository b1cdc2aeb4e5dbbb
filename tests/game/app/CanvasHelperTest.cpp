// Safe-area fitting: the anchors of the fitted panel, the scaler switch on wide screens, one
// watcher for all helpers handed on when it goes, and the phone-only orientation and safe-area
// watching against the desktop's resolution watching.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SceneBuilder.h"
#include "game/boot/Boot.h"
#include "game/ui/CanvasHelper.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::Vector2;
using engine::ui::SceneNode;

class CanvasHelperTest : public uitest::UiScene {
 protected:
  // The two events are static and shared by every helper in the process, so the listeners already
  // on them are dropped after booting and before the counters are attached. The counters then see
  // just what this test causes.
  void SetUp() override {
    UiScene::SetUp();
    Boot({.seed = 1, .sound = false, .firstScene = ""});
    CanvasHelper::onOrientationChange->RemoveAllListeners();
    CanvasHelper::onResolutionChange->RemoveAllListeners();
    CanvasHelper::onOrientationChange->AddListener([this] { ++orientationEvents; });
    CanvasHelper::onResolutionChange->AddListener([this] { ++resolutionEvents; });
  }
  void TearDown() override {
    // The platform flag outlives the fixture, so it goes back to desktop here. Otherwise the
    // desktop tests would run as a phone after the one that sets it.
    engine::Application::SetMobilePlatform(false);
    // The listeners capture this fixture, so they must come off before it is destroyed; an event
    // raised later would write to a dead object.
    CanvasHelper::onOrientationChange->RemoveAllListeners();
    CanvasHelper::onResolutionChange->RemoveAllListeners();
    UiScene::TearDown();
  }
  // A canvas with a helper and, when asked, a safe-area panel.
  CanvasHelper* Helper(bool withPanel) {
    SceneNode canvas(MakeCanvas()->gameObject());
    auto* helper = canvas.Add<CanvasHelper>();
    // The panel is assigned after the helper is added but before the test runs its first frame, so
    // that frame already finds it.
    if (withPanel) helper->SafeAreaTransform = canvas.Child("SafeArea").Stretch().rect();
    return helper;
  }
  static Vector2 Min(CanvasHelper* h) { return h->SafeAreaTransform->anchorMin(); }
  static Vector2 Max(CanvasHelper* h) { return h->SafeAreaTransform->anchorMax(); }

  int orientationEvents = 0, resolutionEvents = 0;
};

TEST_F(CanvasHelperTest, FitsThePanelToANotchedPhonesSafeArea) {
  Screen::SetSize(1080, 2400);
  Screen::SetSafeArea(Rect(0, 96, 1080, 2208));
  CanvasHelper* helper = Helper(true);
  Frame();
  EXPECT_NEAR(Min(helper).x, 0, 1e-6f);
  // Anchors are shares of the screen: 96 / 2400 = 0.04 at the bottom and (96 + 2208) / 2400 = 0.96
  // at the top. The width is untouched, so x spans 0 to 1.
  EXPECT_NEAR(Min(helper).y, 0.04f, 1e-6f);
  EXPECT_NEAR(Max(helper).x, 1, 1e-6f);
  EXPECT_NEAR(Max(helper).y, 0.96f, 1e-6f);
}

// The reference layout fits inside every screen: by width on tall phones, by height on tablets and
// landscape windows, and again after the window changes shape.
TEST_F(CanvasHelperTest, TheLayoutFitsInsideEveryScreenAndAfterAResize) {
  struct Case {
    int width, height;
    // The expected scale is the smaller of width / 1080 and height / 1920. For 1536x2048 that is
    // min(1.42, 1.07), so height decides; for 1080x2400 it is min(1, 1.25), so width does.
    float scale;
  } cases[] = {{1080, 1920, 1}, {1536, 2048, 2048 / 1920.0f}, {1080, 2400, 1}, {1920, 1080, 1080 / 1920.0f}};
  CanvasHelper* helper = Helper(false);
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    Frame();
    EXPECT_NEAR(helper->GetComponent<engine::ui::CanvasScaler>()->scaleFactor(), c.scale, 1e-4f)
        << c.width << "x" << c.height;
  }
}

TEST_F(CanvasHelperTest, OneWatcherForAllHelpersHandedOnWhenItIsDestroyed) {
  CanvasHelper* first = Helper(false);
  Helper(true);
  Helper(false);
  Frame();
  Screen::SetSize(1000, 1800);
  // Three helpers live through three frames after a single resize, yet one event is expected: one
  // for the change, not one for each helper or frame.
  Frame(3);
  EXPECT_EQ(resolutionEvents, 1);
  EXPECT_FALSE(CanvasHelper::isLandscape());

  engine::Object::Destroy(first->gameObject());
  // This frame passes between the destruction and the next resize, so a remaining helper has to be
  // watching by then for the second event to arrive.
  Frame();
  Screen::SetSize(1800, 1000);
  Frame();
  EXPECT_EQ(resolutionEvents, 2);
  EXPECT_TRUE(CanvasHelper::isLandscape());
  EXPECT_EQ(orientationEvents, 0) << "a desktop watches the resolution only";
}

TEST_F(CanvasHelperTest, APhoneRefitsEveryPanelWhenItsSafeAreaChanges) {
  engine::Application::SetMobilePlatform(true);
  CanvasHelper* a = Helper(true);
  CanvasHelper* b = Helper(true);
  Frame();
  EXPECT_EQ(Min(a), Vector2(0, 0));

  Screen::SetSize(2400, 1080);
  Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  // The notch now sits at the side: 120 / 2400 = 0.05 for the left anchor and (120 + 2160) / 2400
  // = 0.95 for the right.
  Screen::SetSafeArea(Rect(120, 0, 2160, 1080));
  Frame();
  EXPECT_EQ(orientationEvents, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape());
  EXPECT_NEAR(Min(a).x, 0.05f, 1e-6f) << "the safe area is checked in the frame of the turn";
  EXPECT_NEAR(Max(b).x, 0.95f, 1e-6f);
  EXPECT_EQ(resolutionEvents, 0) << "a phone watches orientation and safe area, not the resolution";
}

TEST_F(CanvasHelperTest, SizesComeFromTheFirstHelperAndTheFirstPanel) {
  CanvasHelper* bare = Helper(false);
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), CanvasHelper::GetCanvasSize()) << "no panel yet";
  CanvasHelper* fitted = Helper(true);
  // The odd size is set by hand so that it can't be mistaken for the canvas size. The first helper
  // has no panel and must be passed over here, though it still supplies the canvas size.
  fitted->SafeAreaTransform->SetSizeDelta({-20, -96});
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), engine::ui::RectTransform::Of(bare->transform())->sizeDelta());
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), Vector2(-20, -96));
}

}  // namespace
