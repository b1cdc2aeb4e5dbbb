// The shop: two pages of six cells (tube skins, background themes). Coins buy a random draw on the
// shown page: a highlight hops among its locked cells and the one it stops on is unlocked and put
// to use. A rewarded ad gives free coins, then rests for a cool-down shown on its button. Closing
// the shop re-skins the board. Everything it changes lives in the saved record.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/Popup.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

class ThemeItem;

class DialogShop : public Popup {
 public:
  static constexpr int PRICE_TUBE = 500;
  static constexpr int PRICE_THEME = 1000;
  static constexpr int REWARD_COINS = 200;
  static constexpr int REWARD_COIN_IMAGES = 20;
  static constexpr float REWARD_COOLDOWN = 180;
  static constexpr int SPIN_STEPS = 10;
  static constexpr float SPIN_STEP_SECONDS = 0.15f;

  engine::ui::Button* ButtonHome = nullptr;
  engine::ui::Text* TextCoin = nullptr;
  engine::ui::Image* ImageCoin = nullptr;
  engine::ui::Button* ButtonTube = nullptr;
  engine::ui::Button* ButtonThemes = nullptr;
  engine::ui::Text* TextTitle = nullptr;
  engine::ui::Text* TextPrice = nullptr;
  bool IsTubeShop = true;
  engine::ui::ScrollRect* SRTubes = nullptr;
  engine::ui::ScrollRect* SRThemes = nullptr;
  std::vector<ThemeItem*> TubeItems;
  std::vector<ThemeItem*> ThemeItems;
  engine::ui::Button* ButtonRandom = nullptr;
  engine::ui::Button* ButtonAds = nullptr;
  engine::ui::Image* ImageBkgAds = nullptr;
  engine::ui::Image* ImageBkgRandom = nullptr;
  engine::ui::Text* TextTime = nullptr;
  engine::ui::Image* FlashEffect = nullptr;
  engine::ui::Image* ImageIconTube = nullptr;
  engine::ui::Image* ImageIconTheme = nullptr;
  engine::ui::Text* TextTube = nullptr;
  engine::ui::Text* TextTheme = nullptr;
  const engine::Sprite* SpFocus = nullptr;
  const engine::Sprite* SpNoFocus = nullptr;
  engine::ui::Image* ImageBackground = nullptr;

  // The price of one draw on the page shown.
  int PriceRandom() const { return IsTubeShop ? PRICE_TUBE : PRICE_THEME; }
  bool isSpin() const { return _isSpin; }

  void Start() override;
  void Update() override;
  // A spin cut short by the dialog going away, the game pausing or quitting is settled at once
  // (see SettleSpin), so what is saved next holds the prize.
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Show() override;
  void Hide() override;

  void RefrestInfo();
  void RefreshTime();
  // A random locked item of the page shown other than `excetpId` (-1 excludes nothing), or -1.
  int RandomUnlock(int excetpId) const;

  engine::Routine _StartRandomTube();
  engine::Routine _StartRandomTheme();

 private:
  void OnClickTube();
  void OnClickThemes();
  void OnClickRandom();
  void OnClickAds();
  static void OnReward(DialogShop* shop);
  void ShowPage(bool tubePage);

  int RandomUnlock(int excetpId, bool tubePage) const;
  engine::Routine _Spin(bool tubePage);
  // Charges the spin's price, unlocks its prize on page `tubePage` and puts it to use, all in one
  // step; with nothing left to win, nothing is charged. Returns the prize or -1.
  int GrantPrize(bool tubePage, int candidate);
  void SettleSpin();
  // Settles a spin under way, shows its prize and saves the record.
  void SettleAndSave();
  // The balance shown: the record's coins less the price of the spin under way.
  int ShownCoins() const;
  ThemeItem* Cell(bool tubePage, int id) const;

  bool _isSpin = false;
  float _oneSecond = 0;
  // The page the running spin draws on and the cell it highlights now.
  bool _spinTubePage = true;
  int _spinCandidate = -1;
  // The price of the running spin, taken from the record only with its prize, so a record saved
  // in the middle of a spin (or a game killed then) holds the coins, never neither.
  int _spinPrice = 0;
  engine::RoutineId _spinRoutine;
};
