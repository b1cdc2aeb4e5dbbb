// Random presses on every button of the options, settings and shop dialogs (and the menu button
// that opens them), at any speed and two at a time, with ads finished, closed or not filled. After
// every frame the coins, the unlocked items, the items in use and the dialogs shown must agree.
#include <random>

#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutScreen.h"
#include "tests/e2e/MenuFixture.h"

namespace e2e {
namespace {

// Picks are uniform over the entries, so listing ButtonRandom three times triples its chance, to 3
// in 29 when drawing from the whole list. Reachable keeps the repeats, so the weight holds there
// too.
const std::vector<std::string> kButtons = {"ButtonMenu",
                                           "DialogOption/ButtonClose",
                                           "DialogOption/ButtonSetting",
                                           "DialogOption/ButtonShop",
                                           "DialogOption/ButtonRate",
                                           "DialogOption/ButtonSound",
                                           "DialogOption/ButtonVibrate",
                                           "DialogSetting/ButtonClose",
                                           "DialogSetting/ButtonSound",
                                           "DialogSetting/ButtonVibrate",
                                           "DialogShop/ButtonHome",
                                           "DialogShop/ButtonTube",
                                           "DialogShop/ButtonThemes",
                                           "DialogShop/ButtonRandom",
                                           "DialogShop/ButtonRandom",
                                           "DialogShop/ButtonRandom",
                                           "DialogShop/ButtonAds",
                                           "DialogShop/TubeItems0",
                                           "DialogShop/TubeItems1",
                                           "DialogShop/TubeItems2",
                                           "DialogShop/TubeItems3",
                                           "DialogShop/TubeItems4",
                                           "DialogShop/TubeItems5",
                                           "DialogShop/ThemeItems0",
                                           "DialogShop/ThemeItems1",
                                           "DialogShop/ThemeItems2",
                                           "DialogShop/ThemeItems3",
                                           "DialogShop/ThemeItems4",
                                           "DialogShop/ThemeItems5"};
const std::vector<std::string> kAdCommands = {"ads finish", "ads close", "ads fill off", "ads fill on"};

class MenuRandomButtonsTest : public MenuTest {
 protected:
  // Coins in and out so far: paid draws are worth their page's price in unlocked items.
  int Unaccounted() const {
    // One tube and one theme are owned from the start, hence the minus 1: with three tubes and one
    // theme unlocked, two tube prices have been spent.
    const int spent =
        DialogShop::PRICE_TUBE * (Data().NumUnlockTube() - 1) + DialogShop::PRICE_THEME * (Data().NumUnlockTheme() - 1);
    // Zero means the record balances. After one 500 coin gift and one tube draw, Coin must be 9000
    // + 500 - PRICE_TUBE. A positive result means coins went missing, a negative one that too many
    // are held.
    return startCoins + DialogShop::REWARD_COINS * rewards + giftCoins - spent - Data().Coin;
  }

  void Check(int frame) {
    // Events returns only what was logged since its last call, so each reward is counted once. The
    // totals must be brought up to date before Unaccounted is compared below.
    for (const std::string& name : Events()) {
      if (name == "watchads_coin") ++rewards;
      if (name == "watchads_gift") giftCoins += 500;
    }
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_GE(Data().Coin, 0);
    // Each bool adds 0 or 1, so the sum is the number of these dialogs on screen.
    const int open = Shown(Option()) + Shown(Setting()) + Shown(Shop());
    ASSERT_LE(open, 1) << "options " << Shown(Option()) << ", settings " << Shown(Setting()) << ", shop "
                       << Shown(Shop());
    ASSERT_TRUE(Data().TubeStatus[static_cast<std::size_t>(Data().DefaultTube)]);
    ASSERT_TRUE(Data().ThemeStatus[static_cast<std::size_t>(Data().DefaultTheme)]);
    // The counts from the previous check act as a floor, then move up to the current ones: an
    // unlocked item may never be lost again.
    ASSERT_GE(Data().NumUnlockTube(), unlockedTubes);
    ASSERT_GE(Data().NumUnlockTheme(), unlockedThemes);
    unlockedTubes = Data().NumUnlockTube();
    unlockedThemes = Data().NumUnlockTheme();
    if (Shop()->isSpin()) ASSERT_TRUE(Shown(Shop())) << "a spin only runs in the open shop";
    // A spin's price leaves the record only with its prize.
    ASSERT_EQ(Unaccounted(), 0) << "every paid draw unlocked exactly one item";
  }

  // The buttons on screen now; the menu button when none is.
  static std::vector<std::string> Reachable() {
    std::vector<std::string> out;
    for (const std::string& path : kButtons)
      if (engine::GameObject* object = engine::Driver::FindPath(path); object && object->activeInHierarchy())
        out.push_back(path);
    // A result with one entry or none is replaced by the menu button, so pick never receives an
    // empty list, for which size() - 1 would wrap around.
    if (out.size() <= 1) out = {"ButtonMenu"};
    return out;
  }

  // Two presses in the same frame, as two fingers would make them.
  void TwoAtOnce(const std::string& a, const std::string& b) {
    // Both presses are queued before the single Step, so the same frame handles them. a and b may
    // be the same button, which makes it a double press.
    for (const std::string& path : {a, b}) {
      engine::GameObject* object = engine::Driver::FindPath(path);
      if (!object) continue;
      auto* rt = engine::ui::RectTransform::Of(object->transform());
      // The press lands on the middle of the button: the centre of its local rect is taken to
      // world space and then to screen coordinates, which the pointer queue is given.
      const engine::Vector2 at =
          engine::ui::LayoutScreen::WorldToScreen(rt->TransformPoint(engine::Vector3(rt->rect().center())));
      engine::ui::EventSystem::QueuePointer(engine::PointerAction::Down, at);
      engine::ui::EventSystem::QueuePointer(engine::PointerAction::Up, at);
    }
    Step();
  }

  // startCoins must match what the test writes into the record, and the unlocked counts begin at
  // the one tube and one theme that Unaccounted treats as free.
  int startCoins = 9000, rewards = 0, giftCoins = 0, unlockedTubes = 1, unlockedThemes = 1;
};

TEST_F(MenuRandomButtonsTest, AnyPressesInAnyOrderKeepCoinsItemsAndDialogsConsistent) {
  // Set before the first Check, since the balance is reckoned from this amount.
  Data().Coin = startCoins;
  Do("ads fill on");
  // The fixed seed repeats the same sequence of draws on each run with the same standard library,
  // so a failing frame number can be reached again.
  std::mt19937 random(20261230);
  // The generator is captured by reference so that each pick advances the one shared sequence; a
  // copy would repeat its draws. The list must not be empty.
  auto pick = [&random](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  int frame = 0;
  // A failed ASSERT inside Check only returns from Check, so the loops test HasFatalFailure
  // themselves to stop at the first broken frame.
  for (int action = 0; action < 4000 && !HasFatalFailure(); ++action) {
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 70) {
      // Half of all actions tap a button now on screen; another fifth tap any listed one, which
      // may be hidden or belong to a closed dialog.
      _driver->Execute("tap " + pick(kind < 50 ? Reachable() : kButtons));
    } else if (kind < 80) {
      TwoAtOnce(pick(Reachable()), pick(Reachable()));
    } else if (kind < 86) {
      _driver->Execute(pick(kAdCommands));
      Step();
    } else {
      // The remaining 14 in 100 actions press nothing and let 1 to 40 frames pass, so that running
      // animations and spins are checked frame by frame. The continue skips the check below, as
      // the last frame already had one.
      const int frames = std::uniform_int_distribution<int>(1, 40)(random);
      for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
        Step();
        Check(++frame);
      }
      continue;
    }
    Check(++frame);
    // Comes up at actions 499, 999 and so on to 3999, at most eight times, and is passed over when
    // that action was an idle one.
    if (action % 500 == 499) GameController::TimeRWAds = 0;  // lets the free coins come back sooner
  }
  // Each action adds at least one frame, so a full run passes 4000; fewer than that means the loop
  // stopped early.
  EXPECT_GT(frame, 3000);
  // Both counts start at 1, so a sum above 4 takes at least three draws.
  EXPECT_GT(unlockedTubes + unlockedThemes, 4) << "the presses reached the draws";
  EXPECT_GT(rewards, 0) << "the presses reached the free coins";
}

}  // namespace
}  // namespace e2e
