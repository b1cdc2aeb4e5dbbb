// The dialog manager and its dialogs, the loading cover, the coin flight, the press effect, the
// shine, the self-destroying effect and the liquid surface: each on the real service tree and
// the game's own templates.
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneBuilder.h"
#include "game/app/MainController.h"
#include "game/app/Scenes.h"
#include "game/app/ScreenManager.h"
#include "game/core/WaterEffect.h"
#include "game/dialogs/DialogLoad.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogOption.h"
#include "game/ui/AdditionButton.h"
#include "game/ui/AutoDestroy.h"
#include "game/ui/DATA_RESOURCES.h"
#include "game/ui/FlashEfffect.h"
#include "game/ui/PrefabController.h"
#include "tests/game/services/ServiceTreeFixture.h"

namespace {

using engine::ui::SceneNode;

class PopupsTest : public servicestest::ServiceTreeTest {
 protected:
  void SetUp() override {
    // The asset root and the scenes are set before the base fixture starts its services, so that
    // both are in place when those services need them.
    engine::Resources::SetRoot(TINDALO_ASSET_DIR);
    RegisterScenes();
    ServiceTreeTest::SetUp();
    Frame();
  }
  // Advances the game in steps of 1/60 s, so a moment checked after it is exact to about one
  // frame.
  static void Run(float seconds) { RunSeconds(seconds, 1.0f / 60); }
  // Wraps the parent of the dialogs, so nodes the tests build live on the same canvas as the
  // dialogs.
  static SceneNode Canvas() { return SceneNode(GameController::DialogManager->ParentDialog->gameObject()); }
};

TEST_F(PopupsTest, EachDialogIsMadeOnceAndHandedOutHidden) {
  DialogManager* dialogs = GameController::DialogManager;
  DialogOption* first = dialogs->DialogOption();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(dialogs->DialogOption(), first);
  EXPECT_EQ(dialogs->ListDialogs.size(), 1u);
  first->Show();
  EXPECT_EQ(dialogs->GetNumberActiveDialog(), 1);
  dialogs->HideAllDialog();
  EXPECT_EQ(dialogs->GetNumberActiveDialog(), 0);
}

TEST_F(PopupsTest, AHideDuringTheOpeningLeavesItHiddenAndTheNextShowStartsAfresh) {
  DialogOption* dialog = GameController::DialogManager->DialogOption();
  dialog->Show();
  // 0.1 s falls inside the opening, which is complete by 0.25 s as the end of this test shows. The
  // further 0.3 s after `Hide` would reveal an opening tween that switches the dialog back on.
  Run(0.1f);
  dialog->Hide();
  Run(0.3f);
  EXPECT_FALSE(dialog->gameObject()->activeSelf());
  dialog->Show();
  // No frame runs between `Show` and these two checks, so `Show` itself must reset the scale to
  // 0.7 and the blur to fully clear, whatever the interrupted opening left behind.
  EXPECT_FLOAT_EQ(dialog->Group->localScale().x, 0.7f);
  EXPECT_EQ(dialog->BackgroundBlur->color().a, 0.0f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(dialog->Group->localScale().x, 1.0f);
}

TEST_F(PopupsTest, TheCoverRunsItsActionOnceAboutTwoHundredthsLater) {
  DialogLoad* cover = GameController::DialogManager->DialogLoad();
  int runs = 0;
  cover->Show([&runs] { ++runs; });
  EXPECT_TRUE(cover->gameObject()->activeSelf()) << "up in the frame it is shown";
  // One frame is too short for the delay, and the next 0.05 s passes it. The last 0.5 s is there
  // to catch a second run.
  Frame();
  EXPECT_EQ(runs, 0);
  Run(0.05f);
  EXPECT_EQ(runs, 1);
  Run(0.5f);
  EXPECT_EQ(runs, 1);
}

TEST_F(PopupsTest, AMissingTemplateShowsThePlaceholderAndThePlayGoesOn) {
  // Replaced before this test first asks for the dialog, so that its creation meets a path with no
  // template.
  GameController::DialogManager->SettingPrefab = {"Prefabs/NoSuchDialog"};
  Popup* dialog = reinterpret_cast<Popup*>(GameController::DialogManager->DialogSetting());
  ASSERT_NE(dialog, nullptr);
  dialog->Show();
  Run(0.3f);
  EXPECT_TRUE(dialog->gameObject()->activeSelf());
  EXPECT_TRUE(dialog->BackgroundBlur->sprite()->placeholder);
  // The placeholder must not catch taps, or it would block the game beneath it.
  EXPECT_FALSE(dialog->BackgroundBlur->raycastTarget());
}

// Twenty coins spring out of one point and are all gone within 1.9 s; the callback runs once.
TEST_F(PopupsTest, CoinFlight) {
  SceneNode counter = Canvas().Child("Counter").Pos(300, 800).Size(90, 90);
  engine::ui::Image* icon = counter.Picture("Icon/coin");
  // The coins get a holder of their own, so its child count is exactly the number of coins in
  // flight.
  SceneNode holder = Canvas().Child("Coins").Stretch();
  int called = 0;
  GameController::PrefabController->StartMoneyEffect(
      {0, 0}, icon, 20, [&called] { ++called; }, holder.transform());
  // Checked without a frame in between: the call itself creates all twenty coins, and the first
  // one starts at scale 0.
  EXPECT_EQ(holder.transform()->childCount(), 20);
  EXPECT_EQ(holder.transform()->GetChild(0)->localScale().x, 0.0f);
  Run(1.95f);
  EXPECT_EQ(holder.transform()->childCount(), 0);
  EXPECT_EQ(called, 1);
  // With an amount of zero no coin is left and the callback does not run, so `called` keeps the 1
  // from the first flight.
  GameController::PrefabController->StartMoneyEffect(
      {0, 0}, icon, 0, [&called] { ++called; }, holder.transform());
  Run(0.5f);
  EXPECT_EQ(holder.transform()->childCount(), 0);
  EXPECT_EQ(called, 1);
}

TEST_F(PopupsTest, PressEffectShrinksUnlessSwitchedOffAndAlwaysClicks) {
  for (auto type : {AdditionButton::EFFECT_TYPE::NORMAL, AdditionButton::EFFECT_TYPE::NOEFF}) {
    SceneNode node = Canvas().Child("Button").Size(200, 200);
    node.Fill(engine::Color::white(), true);
    node.Tappable();
    node.Add<AdditionButton>()->EffectType = type;
    Frame();
    // Taking the list empties it, so the check after the release sees just the sounds of this
    // press.
    engine::AudioPlayer::TakePlayedOneShots();
    // The press stays down for 0.25 s so the shrink can settle before the scale is read: 0.95 for
    // NORMAL, an unchanged 1 for NOEFF. The click sound is expected for both.
    engine::ui::EventSystem::QueuePointerLayout(engine::ui::PointerAction::Down, {540, 960});
    Run(0.25f);
    const float pressed = node.transform()->localScale().x;
    engine::ui::EventSystem::QueuePointerLayout(engine::ui::PointerAction::Up, {540, 960});
    Run(0.25f);
    EXPECT_FLOAT_EQ(pressed, type == AdditionButton::EFFECT_TYPE::NOEFF ? 1.0f : 0.95f);
    EXPECT_FLOAT_EQ(node.transform()->localScale().x, 1.0f);
    EXPECT_EQ(engine::AudioPlayer::TakePlayedOneShots(), std::vector<std::string>{DATA_RESOURCES::AUDIO::EFFECT_CLICK});
    // The next pass puts its button in the same place, so this one is removed first and a frame is
    // run for the removal to take effect.
    engine::Object::Destroy(node.object());
    Frame();
  }
}

TEST_F(PopupsTest, ShineSweepsEveryThreeSecondsAndEffectsDestroyThemselves) {
  SceneNode panel = Canvas().Child("Panel").Size(400, 100);
  auto* shine = panel.Add<FlashEfffect>();
  shine->Image = panel.Fill(engine::Color::white());
  shine->Flash = panel.Child("Flash").Size(60, 100).Picture("UI/shine");
  Frame();
  EXPECT_FLOAT_EQ(shine->Flash->transform()->localPosition().x, 420);
  Run(1.5f + 1.5f);
  // The tolerance of 8 allows for the little way the new sweep may have moved by the time the
  // position is read.
  EXPECT_NEAR(shine->Flash->transform()->localPosition().x, 420, 8) << "a new sweep starts after 3 s";

  SceneNode effect = Canvas().Child("Effect");
  effect.Add<AutoDestroy>()->DestructionTime = 2;
  // The reference turns false once the object is destroyed, where a raw pointer would be left
  // dangling. The two checks fall at about 1.95 s and 2.05 s, on either side of the 2 s lifetime.
  engine::Ref<engine::GameObject> alive(effect.object());
  Run(1.95f);
  EXPECT_TRUE(alive);
  Run(0.1f);
  EXPECT_FALSE(alive);
}

// A 200-wide wave scrolling left at 100 a second is re-attached behind the other after 2 s.
TEST_F(PopupsTest, SurfaceScrollsWithoutAGapAndShowsOpaque) {
  SceneNode root = Canvas().Child("Surface").Size(200, 40);
  auto* surface = root.Add<WaterEffect>();
  surface->ImageWave1 = root.Child("ImageWave1").Size(200, 40).Picture("Liquid/wave");
  surface->ImageWave2 = root.Child("ImageWave2").Size(200, 40).Picture("Liquid/wave");
  Frame();
  Run(2.0f);
  const float x1 = surface->ImageWave1->transform()->localPosition().x;
  const float x2 = surface->ImageWave2->transform()->localPosition().x;
  // After 2 s at 100 a second the first wave has travelled 200, its full width, and sits behind
  // the second. The distance is 199 rather than 200, so the copies overlap by one unit and no seam
  // opens.
  EXPECT_NEAR(x1 - x2, 199, 0.5f);
  EXPECT_LE(std::min(x1, x2), 0);
  // Positions are centres and half a wave is 100. The left copy at or below 0 reaches -100 or
  // further, and the right copy at or above 0 reaches at least 100, which together span the
  // 200-wide surface.
  EXPECT_GE(std::max(x1, x2) + 100, 100) << "the two copies still cover the surface";
  // An alpha of 0.5 goes in and both waves must end up with 1.
  surface->SetColor({1, 0, 0, 0.5f});
  surface->Show();
  EXPECT_EQ(surface->ImageWave1->color(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(surface->ImageWave2->color(), engine::Color(1, 0, 0, 1));
  surface->Hide();
  surface->Show();
  // Waits 0.3 s because the leftover fade would switch the object off later, not at the moment of
  // the call.
  Run(0.3f);
  EXPECT_TRUE(root.object()->activeSelf()) << "showing again cancels the fade that would hide it";
}

// A second switch while the first is still loading abandons the first.
TEST_F(PopupsTest, ASecondSwitchAbandonsTheFirst) {
  ScreenManager* screens = GameController::ScreenManager;
  int first = 0, second = 0;
  // Time is stopped as in a paused game; `OpenStage` must set the scale back to 1 at once, before
  // any frame runs.
  engine::Time::SetTimeScale(0);
  screens->OpenStage(ScreenManager::GAME_SCENE::MAIN, [&first] { ++first; });
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(ScreenManager::IsLoadScreen);
  // No frame separates the two calls, so the first load cannot have finished. Its callback must
  // then never run, while the second runs once.
  screens->OpenStage(ScreenManager::GAME_SCENE::MAIN, [&second] { ++second; });
  Run(1.2f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(ScreenManager::IsLoadScreen);
  EXPECT_TRUE(screens->MainController);
  // The controller is cast to its base type so that both sides are compared as `StageController`
  // pointers.
  EXPECT_EQ(screens->CurrentStage.get(), static_cast<StageController*>(screens->MainController.get()));
}

}  // namespace
