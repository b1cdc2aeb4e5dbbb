// The options and settings dialogs on the running game: the switches and their round trip into
// the saved record, the ways on to the settings, the shop and the store page, and the badge of a
// free-coins ad waiting in the shop.
#include "engine/core/Screen.h"
#include "tests/e2e/MenuFixture.h"

namespace e2e {
namespace {

class MenuDialogsTest : public MenuTest {
 protected:
  static std::string SwitchSprite(const engine::ui::Button* button) { return SpriteOf(button->image()); }
};

TEST_F(MenuDialogsTest, TheSwitchesRoundTripAcrossBothDialogsAndIntoTheRecord) {
  OpenOptions();
  EXPECT_EQ(Option()->TextOnOffSound->text(), "ON");
  EXPECT_EQ(SwitchSprite(Option()->ButtonSound), "Icon/switch_on");
  Do("tap DialogOption/ButtonSound");
  Do("tap DialogOption/ButtonSound");
  EXPECT_TRUE(Data().IsSound);
  EXPECT_EQ(SwitchSprite(Option()->ButtonSound), "Icon/switch_on");

  Do("tap DialogOption/ButtonSetting");
  EXPECT_FALSE(Shown(Option()));
  ASSERT_TRUE(Shown(Setting()));
  EXPECT_EQ(Setting()->TextOnOffVibrate->text(), "ON");
  Do("tap DialogSetting/ButtonSound");
  Do("tap DialogSetting/ButtonVibrate");
  EXPECT_EQ(Setting()->TextOnOffSound->text(), "OFF");
  EXPECT_EQ(SwitchSprite(Setting()->ButtonVibrate), "Icon/switch_off");
  Do("tap DialogSetting/ButtonClose");
  EXPECT_FALSE(Shown(Setting()));

  OpenOptions();
  EXPECT_EQ(Option()->TextOnOffSound->text(), "OFF");
  EXPECT_EQ(Option()->TextOnOffVibrate->text(), "OFF");
  EXPECT_EQ(SwitchSprite(Option()->ButtonSound), "Icon/switch_off");
  Do("pause");
  const std::string stored = Do("store")["text"];
  EXPECT_NE(stored.find("<IsSound>false</IsSound>"), std::string::npos) << stored;
  EXPECT_NE(stored.find("<IsVibrate>false</IsVibrate>"), std::string::npos);
  EXPECT_EQ(Count(Events(), "click_button_setting"), 1);
}

TEST_F(MenuDialogsTest, TheRateButtonClosesTheDialogAndOpensTheStorePage) {
  OpenOptions();
  Do("tap DialogOption/ButtonRate");
  EXPECT_FALSE(Shown(Option()));
  const Json links = State()["links"];
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0], GameController::Instance()->LinkGame());
  EXPECT_EQ(Count(Events(), "click_button_rate"), 1);
  EXPECT_EQ(GameController::DialogManager->GetNumberActiveDialog(), 0);
}

// The badge shows once the coin ad's cool-down is over and 90 s have passed since the shop was
// last opened from here; the shop button takes it away and starts the 90 s again.
TEST_F(MenuDialogsTest, TheBadgeFollowsTheNinetySecondRule) {
  OpenOptions();
  GameController::TimeWarning = GameController::WARNING_AFTER - 1;
  Step();
  EXPECT_FALSE(Shown(Option()->ImageWarning));
  Wait(1.05f);
  EXPECT_TRUE(GameController::WarningAds);
  EXPECT_TRUE(Shown(Option()->ImageWarning));

  Do("tap DialogOption/ButtonShop");
  EXPECT_FALSE(GameController::WarningAds);
  EXPECT_LT(GameController::TimeWarning, 0.1f);
  EXPECT_FALSE(Shown(Option()));
  EXPECT_TRUE(Shown(Shop()));
  EXPECT_EQ(Count(Events(), "click_button_shop"), 1);
  Do("tap DialogShop/ButtonHome");
  OpenOptions();
  EXPECT_FALSE(Shown(Option()->ImageWarning));

  GameController::TimeRWAds = 200;
  GameController::TimeWarning = 100;
  Step(2);
  EXPECT_FALSE(Shown(Option()->ImageWarning)) << "not while the cool-down runs";
}

TEST_F(MenuDialogsTest, TheDialogsSitInsideANotchedPhonesSafeArea) {
  PhoneSimulation phone;
  phone.screen = {1080, 2400};
  phone.screenGiven = true;
  phone.safeArea = engine::Rect(0, 96, 1080, 2208);
  Start(nullptr, phone);
  StartToBoard();
  OpenOptions();
  OpenShop();
  for (Popup* dialog : std::vector<Popup*>{Option(), Shop()}) {
    engine::GameObject* panel = engine::Driver::FindPath(dialog->gameObject()->name() + "/SafeArea");
    auto* safeArea = engine::ui::RectTransform::Of(panel->transform());
    EXPECT_NEAR(safeArea->anchorMin().y, 0.04f, 1e-6f);
    EXPECT_NEAR(safeArea->anchorMax().y, 0.96f, 1e-6f);
    EXPECT_EQ(safeArea->anchorMin().x, 0);
    EXPECT_EQ(safeArea->anchorMax().x, 1);
  }
}

}  // namespace
}  // namespace e2e
