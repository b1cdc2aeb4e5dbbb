/*
 * Runs the shop's two pages, its paid random draw and its rewarded ad, all working on the shared
 * saved record. A draw passes its checks in OnClickRandom, fixes its price and starts a coroutine
 * that moves a highlight; GrantPrize then takes the coins and unlocks the item together. If the
 * dialog is disabled, or the game pauses or quits, SettleSpin stops the coroutine and grants the
 * prize through the same method. Until then the price is only subtracted from the balance shown,
 * not from the record. The ad's cool-down lives in AdReminder, and this dialog reads it about once
 * a second.
 */
#include "game/lang/LocalizedText.h"

#include "game/dialogs/DialogShop.h"
#include "game/state/MotionSetting.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/PlayController.h"
#include "game/dialogs/ThemeItem.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/lang/LocaleFormat.h"
#include "game/state/Preference.h"
#include "game/ui/AdReminder.h"
#include "game/ui/PrefabController.h"
#include "game/util/FormatUtil.h"

namespace {

constexpr engine::Color TAB_ON = engine::Color::white();
constexpr engine::Color TAB_OFF{173.0f / 255.0f, 173.0f / 255.0f, 173.0f / 255.0f, 1};
constexpr engine::Color LABEL_ON = engine::Color::white();
constexpr engine::Color LABEL_OFF{1, 1, 1, 0.6f};
constexpr float PRIZE_PULSE_SCALE = 1.05f;
constexpr float PRIZE_PULSE_SECONDS = 0.3f;

DataGame& Data() { return Preference::Instance()->DataGame; }

// Returns a reference into the saved record, so GrantPrize unlocks an item by writing through it.
std::vector<bool>& StatusOf(bool tubePage) { return tubePage ? Data().TubeStatus : Data().ThemeStatus; }

void LogEvent(const char* name) { GameEvents::Raise(PlayerAction{name}); }

const engine::ui::Material* GreyMaterial() {
  if (PrefabController::Current() && PrefabController::Current()->GrayScaleMaterial)
    return PrefabController::Current()->GrayScaleMaterial;
  return engine::ui::Material::Grey();
}

// Without a prefab controller the placeholder sprite stands in, so callers need no check of their
// own.
const engine::Sprite* BackgroundOf(int theme) {
  return PrefabController::Current() ? PrefabController::Current()->Background(theme)
                                     : engine::SpriteRegistry::Placeholder();
}

template <class T>
void SetActive(T* component, bool on) {
  if (component) component->gameObject()->SetActive(on);
}

void Colour(engine::ui::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}

void ColourTab(engine::ui::Button* tab, engine::ui::Text* label, engine::ui::Image* icon, bool on) {
  if (tab) Colour(tab->image(), on ? TAB_ON : TAB_OFF);
  Colour(label, on ? LABEL_ON : LABEL_OFF);
  Colour(icon, on ? LABEL_ON : LABEL_OFF);
}

}  // namespace

void DialogShop::Start() {
  engine::Ref<DialogShop> self(this);
  // Turns a member function into a click listener. The weak reference is tested at each click, so
  // a press that comes after the dialog is gone does nothing.
  auto on = [self](void (DialogShop::*handler)()) {
    return [self, handler] {
      if (self) (self.get()->*handler)();
    };
  };
  if (ButtonHome) ButtonHome->onClick().AddListener(on(&DialogShop::Hide));
  if (ButtonTube) ButtonTube->onClick().AddListener(on(&DialogShop::OnClickTube));
  if (ButtonThemes) ButtonThemes->onClick().AddListener(on(&DialogShop::OnClickThemes));
  if (ButtonAds) ButtonAds->onClick().AddListener(on(&DialogShop::OnClickAds));
  if (ButtonRandom) ButtonRandom->onClick().AddListener(on(&DialogShop::OnClickRandom));
}

void DialogShop::Update() {
  if (TextCoin) TextCoin->SetText(LocaleFormat::Number(ShownCoins()));
  _oneSecond += engine::Time::deltaTime();
  // The coin text follows the balance every frame, while the countdown and the greyed buttons are
  // refreshed only when just over a second has built up.
  if (_oneSecond > 1) {
    _oneSecond = 0;
    RefreshTime();
  }
}

void DialogShop::Show() {
  Popup::Show();
  RefrestInfo();
  RefreshTime();
  if (ImageBackground) ImageBackground->SetSprite(BackgroundOf(Data().DefaultTheme));
}

void DialogShop::Hide() {
  Popup::Hide();
  // The board may be showing a skin that was just replaced, so it is refreshed on closing; with no
  // play controller present the shop simply closes.
  if (PlayController* play = engine::FindObjectOfType<PlayController>()) play->RefreshThemes();
}

void DialogShop::OnDisable() { SettleSpin(); }

void DialogShop::OnApplicationPause(bool paused) {
  if (paused) SettleAndSave();
}

void DialogShop::OnApplicationQuit() { SettleAndSave(); }

void DialogShop::SettleAndSave() {
  // With no spin under way there is nothing to settle, and this path saves nothing.
  if (!_isSpin) return;
  SettleSpin();
  RefrestInfo();
  Preference::Instance()->SaveIfChanged();
}

// The price counts as spent from the start of the spin: with 1200 coins in the record and a 500
// draw running, 700 is shown.
int DialogShop::ShownCoins() const { return Data().Coin - (_isSpin ? _spinPrice : 0); }

void DialogShop::RefrestInfo() {
  for (ThemeItem* item : TubeItems)
    if (item) item->RefreshInfo();
  for (ThemeItem* item : ThemeItems)
    if (item) item->RefreshInfo();
  const DataGame& data = Data();
  const int unlocked = IsTubeShop ? data.NumUnlockTube() : data.NumUnlockTheme();
  // The draw button disappears once the page has nothing left to unlock. MaxTheme is the limit for
  // both pages.
  SetActive(ButtonRandom, unlocked < DataGame::MaxTheme());
  if (ImageBackground) ImageBackground->SetSprite(BackgroundOf(data.DefaultTheme));
}

void DialogShop::RefreshTime() {
  const float left = AdReminder::TimeRWAds;
  const bool coolingDown = left > 0;
  if (TextTime) {
    // The badge is the text's parent, so switching it hides the time and its backing together.
    if (engine::Transform* badge = TextTime->transform()->parent()) badge->gameObject()->SetActive(coolingDown);
    // The cast drops the fraction, so 59.8 seconds left is formatted as 59.
    if (coolingDown) TextTime->SetText(FormatUtil::FormatTime(static_cast<std::int64_t>(left), false));
  }
  if (ImageBkgAds) ImageBkgAds->SetMaterial(coolingDown ? GreyMaterial() : nullptr);
  SetActive(FlashEffect, !coolingDown);
  // Affordability is judged on the balance shown, so a running spin's price already counts against
  // the next draw.
  if (ImageBkgRandom) ImageBkgRandom->SetMaterial(ShownCoins() < PriceRandom() ? GreyMaterial() : nullptr);
}

void DialogShop::OnClickTube() { ShowPage(true); }

void DialogShop::OnClickThemes() { ShowPage(false); }

void DialogShop::ShowPage(bool tubePage) {
  // Pressing the tab of the page already shown only logs the click.
  if (IsTubeShop != tubePage) {
    // Set before the rest, because PriceRandom and RefrestInfo both read it to choose the page.
    IsTubeShop = tubePage;
    ColourTab(ButtonTube, TextTube, ImageIconTube, tubePage);
    ColourTab(ButtonThemes, TextTheme, ImageIconTheme, !tubePage);
    LocalizedText::Show(TextTitle, tubePage ? "shop.tube" : "shop.themes");
    if (TextPrice) TextPrice->SetText(LocaleFormat::Number(PriceRandom()));
    SetActive(SRTubes, tubePage);
    SetActive(SRThemes, !tubePage);
    RefrestInfo();
  }
  LogEvent(tubePage ? "click_button_tube" : "click_button_themes");
}

// A draw is paid only when the page still has a locked item, so every payment wins one.
void DialogShop::OnClickRandom() {
  if (_isSpin) return;
  DataGame& data = Data();
  // Exactly the price is enough: 500 coins buy a tube draw.
  if (data.Coin < PriceRandom()) return;
  // Only tests that a locked item exists; the item drawn here is thrown away.
  if (RandomUnlock(-1) == -1) return;
  // Fixed now because PriceRandom follows the page shown: a tube draw still costs 500 if the
  // player switches to the 1000-coin themes while it runs.
  _spinPrice = PriceRandom();
  _spinRoutine = StartCoroutine(IsTubeShop ? _StartRandomTube() : _StartRandomTheme());
  RefreshTime();
}

int DialogShop::RandomUnlock(int excetpId) const { return RandomUnlock(excetpId, IsTubeShop); }

int DialogShop::RandomUnlock(int excetpId, bool tubePage) const {
  const std::vector<bool>& status = StatusOf(tubePage);
  // The smaller of the two limits keeps the loop inside a status list shorter than MaxTheme.
  const int count = std::min(DataGame::MaxTheme(), static_cast<int>(status.size()));
  std::vector<int> locked;
  // With items 0 and 3 unlocked out of six and 2 excluded, the draw is among 1, 4 and 5.
  for (int i = 0; i < count; ++i)
    if (i != excetpId && !status[static_cast<std::size_t>(i)]) locked.push_back(i);
  if (locked.empty()) return -1;
  return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

engine::Routine DialogShop::_StartRandomTube() { return _Spin(true); }

engine::Routine DialogShop::_StartRandomTheme() { return _Spin(false); }

// The spin draws on the page it started on to its end, whichever page is shown meanwhile.
engine::Routine DialogShop::_Spin(bool tubePage) {
  _isSpin = true;
  _spinTubePage = tubePage;
  _spinCandidate = -1;
  int candidate = -1;
  for (int steps = 0; steps < SPIN_STEPS; ++steps) {
    // Leaving out the previous candidate makes the highlight move at each step. With one locked
    // item left, the second step finds nothing and the loop ends early.
    candidate = RandomUnlock(candidate, tubePage);
    if (candidate == -1) break;
    // Kept in a member so that SettleSpin can find the highlighted cell after the coroutine has
    // been stopped.
    _spinCandidate = candidate;
    if (ThemeItem* cell = Cell(tubePage, candidate)) cell->SetHighlight(true);
    // Ten steps of 0.15 seconds make a full spin last about 1.5 seconds. The cell is looked up
    // again after the wait instead of being held across it.
    co_await engine::WaitForSeconds{SPIN_STEP_SECONDS};
    GameEvents::Raise(SpinStepped{});
    if (ThemeItem* cell = Cell(tubePage, candidate)) cell->SetHighlight(false);
  }
  const int prize = GrantPrize(tubePage, candidate);
  RefrestInfo();
  _isSpin = false;
  _spinCandidate = -1;
  if (ThemeItem* cell = Cell(tubePage, prize)) {
    // Ends any running tween and restores the scale, so the pulse starts from 1 and not from a
    // half-finished size. It then grows to 1.05 in 0.3 seconds and returns in another 0.3.
    engine::tween::KillAll(cell->transform());
    cell->transform()->SetLocalScale({1, 1, 1});
    if (!MotionSetting::Reduced())
      engine::tween::Scale(cell->transform(), PRIZE_PULSE_SCALE, PRIZE_PULSE_SECONDS).Loops(2, engine::LoopType::Yoyo);
  }
  GameEvents::Raise(PrizeGranted{});
}

int DialogShop::GrantPrize(bool tubePage, int candidate) {
  DataGame& data = Data();
  std::vector<bool>& status = StatusOf(tubePage);
  // Draws afresh when the candidate cannot be won, as when a single locked item made the spin end
  // with -1: excluding nothing, this draw finds that item.
  if (candidate < 0 || ThemeItem::Unlocked(status, candidate) || candidate >= static_cast<int>(status.size()))
    candidate = RandomUnlock(-1, tubePage);
  const int price = _spinPrice;
  // Cleared before the early return too, so a spin that wins nothing leaves no price behind.
  _spinPrice = 0;
  if (candidate < 0) return -1;
  DataGame::AddCapped(data.Coin, -price);
  status[static_cast<std::size_t>(candidate)] = true;
  (tubePage ? data.DefaultTube : data.DefaultTheme) = candidate;
  return candidate;
}

// Closing the shop stops its routines; a paid spin then ends here with the cell it was on.
void DialogShop::SettleSpin() {
  // Makes a second call harmless: once a spin is settled or finished, it cannot be charged again.
  if (!_isSpin) return;
  StopCoroutine(_spinRoutine);
  // The stopped coroutine will not reach its own line that turns the highlight off.
  if (ThemeItem* cell = Cell(_spinTubePage, _spinCandidate)) cell->SetHighlight(false);
  GrantPrize(_spinTubePage, _spinCandidate);
  _isSpin = false;
  _spinCandidate = -1;
}

ThemeItem* DialogShop::Cell(bool tubePage, int id) const {
  const std::vector<ThemeItem*>& cells = tubePage ? TubeItems : ThemeItems;
  // Also covers -1, the value for no candidate or no prize, so callers can pass it straight in.
  if (id < 0 || id >= static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<std::size_t>(id)];
}

void DialogShop::OnClickAds() {
  if (AdReminder::TimeRWAds > 0) return;
  engine::Ref<DialogShop> self(this);
  // The reward callback may run after the dialog is gone; OnReward then receives null.
  GameEvents::Raise(RewardAsked{[self] { OnReward(self.get()); }});
}

// The coins and the cool-down do not depend on the dialog still being there; the flight does.
void DialogShop::OnReward(DialogShop* shop) {
  // The coins are in the record before the flight starts, so the flying images are only for show.
  DataGame::AddCapped(Data().Coin, REWARD_COINS);
  if (shop && shop->ButtonAds && PrefabController::Current()) {
    const engine::Vector3 from = shop->ButtonAds->transform()->position();
    PrefabController::Current()->StartMoneyEffect({from.x, from.y}, shop->ImageCoin, REWARD_COIN_IMAGES, {},
                                                  shop->transform()->parent());
  }
  LogEvent("watchads_coin");
  // The cool-down starts with the reward, not the request, so an ad that gives none leaves the
  // button usable. It is set before RefreshTime so that the button greys at once.
  AdReminder::TimeRWAds = REWARD_COOLDOWN;
  if (shop) shop->RefreshTime();
}
