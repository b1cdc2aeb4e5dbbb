// The shop on the running game: the price of a draw, the spin among the locked cells, the prize,
// the free coins and their cool-down, the tabs, choosing an item and what reaches the board, and
// a shop closed in the middle of a spin.
#include <set>

#include "tests/e2e/MenuFixture.h"

namespace e2e {
namespace {

using ShopTest = MenuTest;

// Each page is tried at its exact price and one coin below: 500 and 499 for tubes, 1,000 and 999
// for themes. The cases share one open shop, so each sets its own page and balance.
TEST_F(ShopTest, ADrawCostsExactlyItsPrice) {
  struct Case {
    bool tubePage;
    int coins;
    bool draws;
  } cases[] = {{true, 500, true}, {true, 499, false}, {false, 1000, true}, {false, 999, false}};
  OpenShop();
  for (const Case& c : cases) {
    Do(c.tubePage ? "tap DialogShop/ButtonTube" : "tap DialogShop/ButtonThemes");
    // The balance goes straight into the record, so 70 frames, a little over a second at 60 a
    // second, pass before the button's look is read.
    Data().Coin = c.coins;
    Step(70);
    EXPECT_EQ(Shop()->ImageBkgRandom->material() != nullptr, !c.draws) << "grey while the balance is short";
    Do("tap DialogShop/ButtonRandom");
    EXPECT_EQ(Shop()->isSpin(), c.draws) << c.coins;
    Step();
    EXPECT_EQ(Shop()->TextCoin->text(), c.draws ? "0" : std::to_string(c.coins)) << "the balance shown pays at once";
    // Label and record differ here: after a paid tap the label shows 0 while the record keeps its
    // 500 or 1,000 until the spin ends.
    EXPECT_EQ(Data().Coin, c.coins) << "the record pays with the prize";
    EXPECT_NE(Shop()->ImageBkgRandom->material(), nullptr) << "grey at once when the rest is short";
    Wait(2);
    EXPECT_FALSE(Shop()->isSpin());
    EXPECT_EQ(Data().Coin, c.draws ? 0 : c.coins);
  }
  EXPECT_EQ(Data().NumUnlockTube(), 2);
  EXPECT_EQ(Data().NumUnlockTheme(), 2);
}

TEST_F(ShopTest, TheLastLockedTubeIsHighlightedOnceThenWonAndTheDrawButtonGoes) {
  // Only tube 4 is left locked, so the draw has a single outcome whatever the random numbers are.
  OnlyUnlocked(Data().TubeStatus, {0, 1, 2, 3, 5});
  Data().Coin = 500;
  OpenShop();
  Do("tap DialogShop/ButtonRandom");
  EXPECT_EQ(Highlighted(Shop()->TubeItems), 4);
  Wait(0.2f);
  EXPECT_FALSE(Shop()->isSpin());
  EXPECT_TRUE(Data().TubeStatus[4]);
  EXPECT_EQ(Data().DefaultTube, 4);
  EXPECT_TRUE(Shown(Shop()->TubeItems[4]->ImageCheck));
  EXPECT_FALSE(Shown(Shop()->ButtonRandom));
  // Asking for the state also empties its list of one-shots, so the list is taken once and both
  // sounds are counted in the copy.
  const Json played = State()["audio"]["played"];
  EXPECT_EQ(std::count(played.begin(), played.end(), "Audios/Effect/coins_bonus"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "Audios/Effect/ting"), 1);
}

TEST_F(ShopTest, TwoLockedItemsAlternateForTenStepsAndTheLastOneWins) {
  OnlyUnlocked(Data().ThemeStatus, {0, 1, 3, 4});
  Data().Coin = 1000;
  OpenShop();
  Do("tap DialogShop/ButtonThemes");
  Do("tap DialogShop/ButtonRandom");
  std::vector<int> seen;
  // The highlight is sampled every frame and noted only when it moves to another cell; frames with
  // no cell lit give -1 and are skipped. A cell lit twice running would count once.
  while (Shop()->isSpin()) {
    int lit = Highlighted(Shop()->ThemeItems);
    if (lit != -1 && (seen.empty() || seen.back() != lit)) seen.push_back(lit);
    Step();
  }
  ASSERT_EQ(seen.size(), 10u);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
  EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), (std::set<int>{2, 5}));
  EXPECT_EQ(Data().DefaultTheme, seen.back());
  EXPECT_TRUE(Data().ThemeStatus[static_cast<std::size_t>(seen.back())]);
  // The loser must stay locked. Ten alternating steps begin on one cell and end on the other, so
  // the first entry is the loser; were both ends equal, the second entry would be.
  EXPECT_FALSE(Data().ThemeStatus[static_cast<std::size_t>(seen.front() == seen.back() ? seen[1] : seen.front())]);
  EXPECT_TRUE(Shown(Shop()->ButtonRandom)) << "one theme is still to be won";
  Wait(0.7f);
  EXPECT_FLOAT_EQ(Shop()->ThemeItems[static_cast<std::size_t>(seen.back())]->transform()->localScale().x, 1)
      << "the prize's pulse swells and comes back";
}

TEST_F(ShopTest, ASecondDrawTapDuringASpinNeitherChargesNorStartsAnother) {
  // 1,500 coins pay for three tube draws, so the second tap is refused because of the running spin
  // and not for lack of money; a second charge would show 500.
  Data().Coin = 1500;
  OpenShop();
  Do("tap DialogShop/ButtonRandom");
  Step(10);
  Do("tap DialogShop/ButtonRandom");
  Step();
  EXPECT_EQ(Shop()->TextCoin->text(), "1,000");
  Wait(2);
  EXPECT_EQ(Data().NumUnlockTube(), 2);
  EXPECT_EQ(Data().Coin, 1000);
}

TEST_F(ShopTest, TheFreeCoinsCoolDownCountsDownFromThreeMinutes) {
  OpenShop();
  Do("ads fill on");
  Wait(2);
  Do("tap DialogShop/ButtonAds");
  ASSERT_EQ(State()["ads"]["showing"], "rewarded");
  Do("ads finish");
  Step(3);
  EXPECT_EQ(Data().Coin, 200);
  EXPECT_EQ(Count(Events(), "watchads_coin"), 1);
  EXPECT_EQ(Shop()->TextTime->text(), "03:00");
  EXPECT_TRUE(Shown(Shop()->TextTime));
  EXPECT_NE(Shop()->ImageBkgAds->material(), nullptr);
  EXPECT_FALSE(Shown(Shop()->FlashEffect));

  Do("tap DialogShop/ButtonAds");
  EXPECT_EQ(State()["ads"]["showing"], "none") << "no ad during the cool-down";

  // The first refresh comes whenever the running second ends; from then on one a second.
  std::string last = Shop()->TextTime->text();
  // -1 means no change seen yet, so the first interval, which may be shorter than a second, is not
  // measured.
  int lastChange = -1, changes = 0;
  while (Shown(Shop()->TextTime)) {
    Step();
    const std::string now = Shop()->TextTime->text();
    if (now == last) continue;
    // Comparing as text works because the clock is zero-padded to a fixed width: "02:59" sorts
    // before "03:00".
    EXPECT_LT(now, last) << "the badge only counts down";
    if (lastChange >= 0) {
      EXPECT_GE(engine::Time::frameCount() - lastChange, 60) << "at most one change a second";
    }
    last = now;
    lastChange = engine::Time::frameCount();
    ++changes;
    // Ends the test if the badge keeps changing and never goes away; three minutes at one change a
    // second give about 180.
    ASSERT_LT(changes, 200);
  }
  EXPECT_GE(changes, 170);
  EXPECT_LE(GameController::TimeRWAds, 0);
  EXPECT_EQ(Shop()->ImageBkgAds->material(), nullptr);
  EXPECT_TRUE(Shown(Shop()->FlashEffect));
  EXPECT_EQ(Data().Coin, 200);
}

TEST_F(ShopTest, ThePressedActiveTabLogsAgainAndRedrawsNothing) {
  OpenShop();
  // Asking for the events also forgets them, so this call drops those of the opening and the next
  // list holds just the tap's.
  Events();
  // The highlight set by hand is a marker: drawing the cells again would clear it.
  Shop()->TubeItems[3]->SetHighlight(true);
  Do("tap DialogShop/ButtonTube");
  EXPECT_EQ(Events(), std::vector<std::string>{"click_button_tube"});
  EXPECT_TRUE(Shown(Shop()->TubeItems[3]->ImageBackground2)) << "no cell was redrawn";
  Do("tap DialogShop/ButtonThemes");
  EXPECT_EQ(Events(), std::vector<std::string>{"click_button_themes"});
  EXPECT_EQ(Shop()->TextTitle->text(), "THEMES");
  EXPECT_EQ(Shop()->TextPrice->text(), "1,000");
  EXPECT_TRUE(Shown(Shop()->SRThemes));
  EXPECT_FALSE(Shown(Shop()->SRTubes));
}

TEST_F(ShopTest, AChosenThemeReachesThePlayScreenOnlyWhenTheShopCloses) {
  OnlyUnlocked(Data().ThemeStatus, {0, 3});
  OnlyUnlocked(Data().TubeStatus, {0, 2});
  OpenShop();
  Do("tap DialogShop/ButtonThemes");
  Do("tap DialogShop/ThemeItems3");
  Do("tap DialogShop/ThemeItems4");
  EXPECT_EQ(Data().DefaultTheme, 3) << "a locked cell does nothing";
  Do("tap DialogShop/ButtonTube");
  Do("tap DialogShop/TubeItems2");
  EXPECT_EQ(SpriteOf(Shop()->ImageBackground), "Theme/bg3");
  EXPECT_TRUE(Shown(Shop()->TubeItems[2]->ImageCheck));
  EXPECT_FALSE(Shown(Shop()->TubeItems[0]->ImageCheck));
  // The shop's own background has already changed; the board behind keeps theme 0 and tube 0 until
  // ButtonHome closes the shop.
  EXPECT_EQ(SpriteOf(Play()->UiPlay->ImageBackground), "Theme/bg0");
  EXPECT_EQ(SpriteOf(B(0)->ImageOutFit), "Tube/tube0_normal");

  Do("tap DialogShop/ButtonHome");
  EXPECT_FALSE(Shown(Shop()));
  EXPECT_EQ(SpriteOf(Play()->UiPlay->ImageBackground), "Theme/bg3");
  EXPECT_EQ(SpriteOf(B(0)->ImageOutFit), "Tube/tube2_normal");
}

TEST_F(ShopTest, TheShopReopensOnThePageItWasLeftOn) {
  OpenShop();
  Do("tap DialogShop/ButtonThemes");
  Do("tap DialogShop/ButtonHome");
  OpenShop();
  EXPECT_FALSE(Shop()->IsTubeShop);
  EXPECT_TRUE(Shown(Shop()->SRThemes));
  EXPECT_EQ(Shop()->TextTitle->text(), "THEMES");
}

// A spin keeps to the page it started on; closing the shop during it grants the cell it was on.
TEST_F(ShopTest, ASpinCutShortKeepsItsPageAndItsPrize) {
  Data().Coin = 500;
  OpenShop();
  Do("tap DialogShop/ButtonRandom");
  Step(20);
  Do("tap DialogShop/ButtonThemes");
  Step(20);
  // The tube cells are asked although the theme page is open, and the index is kept because
  // closing must award this very cell.
  const int lit = Highlighted(Shop()->TubeItems);
  ASSERT_NE(lit, -1) << "the tube page's spin goes on behind the theme page";
  Do("tap DialogShop/ButtonHome");
  EXPECT_FALSE(Shop()->isSpin());
  EXPECT_EQ(Data().Coin, 0);
  EXPECT_EQ(Data().NumUnlockTube(), 2);
  EXPECT_EQ(Data().NumUnlockTheme(), 1);
  EXPECT_EQ(Data().DefaultTube, lit);
  EXPECT_EQ(SpriteOf(B(0)->ImageOutFit), "Tube/tube" + std::to_string(lit) + "_normal");
  OpenShop();
  EXPECT_EQ(Highlighted(Shop()->TubeItems), -1);
  // The shop reopens on the theme page with the tubes hidden, so the check mark's own active flag
  // is read, which does not depend on its parents.
  EXPECT_TRUE(Shop()->TubeItems[static_cast<std::size_t>(lit)]->ImageCheck->gameObject()->activeSelf());
}

}  // namespace
}  // namespace e2e
