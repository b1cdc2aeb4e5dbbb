/*
 * Runs the victory popup: its entrance, the ten-win gift bar, and the Next and Claim buttons. Show
 * puts the parts in their starting state while the popup is scaled to nothing, and when the growth
 * ends ShowProgress counts the bar up by one win. At ten wins the bar gives way to the claim
 * button and a hopping box. WinCount in the saved data drives this: OnClaim sets it to zero and
 * OnNext leaves it alone. A side board shows no bar, and OnNext ends it instead of raising the
 * level.
 */
#include "game/core/WinPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PlayController.h"
#include "game/core/PlayProgress.h"
#include "game/core/ShareBoard.h"
#include "game/core/WinStars.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/lang/LocaleFormat.h"
#include "game/state/MotionSetting.h"
#include "game/state/Preference.h"
#include "game/ui/PrefabController.h"

namespace {

constexpr int GIFT_WINS = 10;
constexpr int GIFT_COINS = 500;
constexpr int GIFT_FLYING_COINS = 50;

DataGame& Data() { return Preference::Instance()->DataGame; }

void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void WinPopup::Start() {
  engine::Ref<WinPopup> self(this);
  if (ButtonNext)
    ButtonNext->onClick().AddListener([self] {
      if (self) self->OnNext();
    });
  if (ButtonClaim)
    ButtonClaim->onClick().AddListener([self] {
      if (self) self->OnClaim();
    });
  SpinRays();
}

// The rays turn for ever from each showing (the popup grows from nothing, so the restart is never
// seen), or stand still while motion is reduced.
void WinPopup::SpinRays() {
  if (!ImageRotate) return;
  engine::Transform* rays = ImageRotate->transform();
  // Start and each Show come through here, so the previous endless spin is stopped before a new
  // one is added.
  engine::tween::KillAll(rays);
  rays->SetLocalEulerAngles({0, 0, 0});
  if (MotionSetting::Reduced()) return;
  engine::tween::Rotate(rays, {0, 0, 360}, 3, engine::RotateMode::FastBeyond360)
      .Ease(engine::Ease::Linear)
      .Loops(-1, engine::LoopType::Restart);
}

void WinPopup::Show() {
  DataGame& data = Data();
  // An unclaimed gift keeps waiting: a count that has passed ten is brought back to ten, which
  // also keeps the label at 100% or less.
  if (data.WinCount > GIFT_WINS) data.WinCount = GIFT_WINS;
  gameObject()->SetActive(true);
  if (ImageBackground) {
    ImageBackground->SetColor({0, 0, 0, 0});
    engine::tween::Fade(ImageBackground, 0.4f, _time);
  }
  transform()->SetLocalScale({0, 0, 0});
  // The label starts where its count-up will start, so it never shows the end value first.
  if (TextPercent) TextPercent->SetText(std::to_string(std::max(0, data.WinCount * 10 - 10)) + "%");
  if (TextCoinTotal) TextCoinTotal->SetText(LocaleFormat::Number(data.Coin));
  // One win short, like the label: a WinCount of 3 sets 0.2 here, and ShowProgress moves it on to
  // 0.3.
  if (SliderPercent) SliderPercent->SetValue(static_cast<float>(data.WinCount - 1) / 10.0f);
  engine::Ref<WinPopup> self(this);
  engine::tween::Scale(transform(), {1, 1, 1}, 0.3f).Ease(engine::Ease::OutBack).OnComplete([self] {
    if (self) self->ShowProgress();
  });
  // The old hop loops without end, so it is stopped before the box is set straight; otherwise it
  // would go on moving the box.
  StopHop();
  if (ImageBox) {
    ImageBox->transform()->SetLocalEulerAngles({0, 0, 0});
    ImageBox->transform()->SetLocalPosition({0, 0, 0});
  }
  SpinRays();
  // True for every side board, so also for a replay or a shared board.
  const bool daily = PlayController && PlayController->IsSideBoard();
  if (auto* stars = gameObject()->GetComponent<WinStars>())
    stars->Show(PlayController ? PlayController->PlayProgress : nullptr);
  if (auto* share = gameObject()->GetComponent<ShareBoard>())
    share->Show(PlayController ? PlayController->PlayProgress : nullptr);
  // Has to run before the side-board branch below, because ShowGift(false) switches the slider on
  // and that branch switches it off again.
  ShowGift(!daily && data.WinCount >= GIFT_WINS);
  // The daily board, a replay and a shared board leave the gift bar alone: neither the bar nor the
  // gift is shown.
  if (daily) {
    SetShown(SliderPercent, false);
    SetShown(TextPercent, false);
    SetShown(ImageBox, false);
    return;
  }
  SetShown(TextPercent, true);
  SetShown(ImageBox, true);
  if (data.CurrentLevel == 5) GameEvents::Raise(ReviewAsked{});
}

void WinPopup::ShowProgress() {
  if (PlayController && PlayController->IsSideBoard()) return;
  const int wins = Data().WinCount;
  if (SliderPercent) engine::tween::SliderValue(SliderPercent, static_cast<float>(wins) / 10.0f, 0.5f);
  TweenNumber(wins * 10 - 10, wins * 10, TextPercent, 0.5f, "%", 0);
}

void WinPopup::ShowGift(bool waiting) {
  SetShown(ImageRotate, waiting);
  SetShown(ButtonClaim, waiting);
  SetShown(TextCoin, waiting);
  SetShown(SliderPercent, !waiting);
  if (waiting && !MotionSetting::Reduced()) _tween = HopSequence();
}

engine::Sequence WinPopup::HopSequence() {
  engine::Transform* box = ImageBox ? ImageBox->transform() : transform();
  engine::Ref<WinPopup> self(this);
  // One round takes 1.5 s: half a second of rest, a quarter up, a quarter down and another half of
  // rest. The callback takes no time, so the wobble starts together with the rise.
  return engine::tween::NewSequence()
      .Target(box)
      .AppendInterval(0.5f)
      .AppendCallback([self] {
        if (self) self->Wobble();
      })
      .Append(engine::tween::LocalMoveY(box, 30, 0.25f))
      .Append(engine::tween::LocalMoveY(box, 0, 0.25f).Ease(engine::Ease::OutBounce))
      .AppendInterval(0.5f)
      .Loops(-1, engine::LoopType::Restart);
}

// Runs beside the hop: a tilt left, right and back, and a stretch along x there and back.
void WinPopup::Wobble() {
  if (!ImageBox) return;
  engine::Ref<engine::Transform> box(ImageBox->transform());
  engine::tween::Rotate(box.get(), {0, 0, -10}, 0.1f).OnComplete([box] {
    if (!box) return;
    engine::tween::Rotate(box.get(), {0, 0, 10}, 0.2f).OnComplete([box] {
      if (box) engine::tween::Rotate(box.get(), {0, 0, 0}, 0.1f);
    });
  });
  // There and back takes 0.5 s and the tilts 0.4 s, so both are over before the next round of the
  // hop starts them again.
  engine::tween::ScaleX(box.get(), 1.05f, 0.25f).Loops(2, engine::LoopType::Yoyo);
}

void WinPopup::StopHop() {
  if (_tween) _tween.Kill(false);
}

void WinPopup::Hide() { gameObject()->SetActive(false); }

void WinPopup::OnNext() {
  DataGame& data = Data();
  // After the daily board the stage goes back to the current level and the calendar shows the day
  // won; after a replay, the map shows the stars it earned; no interstitial follows either.
  if (PlayController && PlayController->IsSideBoard()) {
    // Read before EndSide closes the side board these answers describe.
    const bool daily = PlayController->IsDaily(), replay = PlayController->PlayProgress->ReplayLevel().has_value();
    Hide();
    PlayController->PlayProgress->EndSide();
    if (daily) GameEvents::Raise(DialogRequested{DialogId::Daily});
    if (replay) GameEvents::Raise(DialogRequested{DialogId::Map});
    return;
  }
  // Tests the level just won, as the counter is raised below: winning level 0 or 1 brings no ad
  // break.
  if (data.CurrentLevel > 1) GameEvents::Raise(AdBreak{});
  Hide();
  DataGame::AddCapped(data.CurrentLevel, 1, DataGame::MAX_LEVEL);
  if (PlayController) PlayController->StartGame();
}

void WinPopup::OnClaim() {
  engine::Ref<WinPopup> self(this);
  GameEvents::Raise(RewardAsked{[self] {
    if (!self) return;
    DataGame& data = Data();
    // Taken before the coins are added below, so the count-up runs from the old total to the new
    // one, such as 200 to 700. The end value is read when the effect's callback runs.
    const int before = data.Coin;
    // Without a prefab controller just the flying coins are left out; the reward is still booked.
    if (PrefabController* prefabs = PrefabController::Current()) {
      engine::ui::Image* from = self->ImageCoin ? self->ImageCoin : self->ImageCoinTotal;
      const engine::Vector3 at = from ? from->transform()->position() : self->transform()->position();
      engine::ui::Image* into = self->ImageCoinTotal ? self->ImageCoinTotal : self->ImageCoin;
      prefabs->StartMoneyEffect(
          {at.x, at.y}, into, GIFT_FLYING_COINS,
          [self, before] {
            if (self && self->TextCoinTotal) TweenNumber(before, Data().Coin, self->TextCoinTotal, 0.4f, "", 0);
          },
          self->transform()->parent());
    }
    data.WinCount = 0;
    DataGame::AddCapped(data.CurrentLevel, 1, DataGame::MAX_LEVEL);
    DataGame::AddCapped(data.Coin, GIFT_COINS);
    GameEvents::Raise(PlayerAction{"watchads_gift"});
    // Takes the button away so that the same gift is not claimed twice.
    SetShown(self->ButtonClaim, false);
    self->StopHop();
  }});
}
