/*
 * Shows and hides the dead-board notice from Update, using the analyst's answer for the board as
 * it stands. Show stores the BoardMoment, and the notice stays until that moment changes or the
 * board leaves rest. Start and OnDisable both go through Hide, so the notice and its rings begin
 * and end switched off.
 */
#include "game/aids/MovesWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/aids/BoardAnalyst.h"
#include "game/core/PlayController.h"
#include "game/state/MotionSetting.h"

void MovesWatcher::Start() { Hide(); }

void MovesWatcher::Update() {
  if (!PlayController || !BoardAnalyst) return;
  if (_shown) {
    if (BoardAnalyst->AtRest() && BoardMoment::Of(*PlayController) == _shownAt) return;
    Hide();
  }
  // Reached in the same frame as a Hide above, so a changed board already known to be dead gets
  // its notice back at once.
  const BoardAnalysis* analysis = BoardAnalyst->Current();
  if (analysis && analysis->dead && !PlayController->CurrentBottle) Show();
}

void MovesWatcher::OnDisable() { Hide(); }

void MovesWatcher::Show() {
  _shown = true;
  _shownAt = BoardMoment::Of(*PlayController);
  if (NoMovesNotice) NoMovesNotice->SetActive(true);
  for (std::size_t i = 0; i < Pulses.size(); ++i) {
    engine::ui::Image* ring = Pulses[i];
    engine::ui::Button* button = i < PulseButtons.size() ? PulseButtons[i] : nullptr;
    // Rings and buttons pair up by index; a ring without a usable button stays hidden.
    if (!ring || !button || !button->IsInteractable()) continue;
    ring->gameObject()->SetActive(true);
    ring->transform()->SetLocalScale({1, 1, 1});
    if (MotionSetting::Reduced()) continue;  // the ring shows, still
    engine::tween::Scale(ring->transform(), PULSE_SCALE, PULSE_TIME)
        .Ease(engine::Ease::OutSine)
        .Loops(-1, engine::LoopType::Yoyo);
  }
}

void MovesWatcher::Hide() {
  _shown = false;
  if (NoMovesNotice) NoMovesNotice->SetActive(false);
  for (engine::ui::Image* ring : Pulses) {
    if (!ring) continue;
    // The pulse loops without end, so it must be killed here rather than left to finish.
    engine::tween::KillAll(ring->transform());
    ring->gameObject()->SetActive(false);
  }
}
