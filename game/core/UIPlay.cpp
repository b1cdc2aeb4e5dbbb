/*
 * Binds the buttons around the board to their actions and keeps the undo count, the tip and the
 * warning image in step with the game's state. Presses go to the play controller or out as game
 * events, and rewards come back through callbacks that may run after this object is gone, so they
 * hold a Ref and test it. Start binds the buttons and then calls Reset, which puts the controls
 * back as for a fresh level.
 */
#include "game/core/UIPlay.h"

#include "game/core/PlayProgress.h"
#include "game/ui/BoardNotice.h"
#include "game/ui/SaveNotice.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayController.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/state/Preference.h"
#include "game/ui/AdReminder.h"

namespace {

DataGame& Data() { return Preference::Instance()->DataGame; }

void Log(const char* name) { GameEvents::Raise(PlayerAction{name}); }

// A missing button is skipped. The handler is a member pointer, so one helper serves all four
// buttons, and the Ref is tested at each click.
void Listen(engine::ui::Button* button, UIPlay* self, void (UIPlay::*handler)()) {
  if (!button) return;
  engine::Ref<UIPlay> ref(self);
  button->onClick().AddListener([ref, handler] {
    if (ref) (ref.get()->*handler)();
  });
}

}  // namespace

void UIPlay::Start() {
  Listen(ButtonMenu, this, &UIPlay::OnMenu);
  Listen(ButtonReplay, this, &UIPlay::OnReplay);
  Listen(ButtonMoreBotte, this, &UIPlay::OnMoreBottle);
  Listen(ButtonUndo, this, &UIPlay::OnUndo);
  Reset();
}

void UIPlay::Update() {
  if (ImageWarning && ImageWarning->gameObject()->activeSelf() != AdReminder::WarningAds)
    ImageWarning->gameObject()->SetActive(AdReminder::WarningAds);
  // The tip gives way to a notice over its place: a board code's problem, progress not kept.
  if (TextTut) {
    const bool covered = SaveNotice::OnScreen() ||
                         (PlayController && PlayController->PlayProgress && PlayController->PlayProgress->BoardNotice &&
                          PlayController->PlayProgress->BoardNotice->Shown());
    // Equal values mean the tip is in the wrong state, so SetEnabled is called only on a change.
    // This works on the enabled flag while Reset works on the object's active state, so neither
    // undoes the other.
    if (TextTut->enabled() == covered) TextTut->SetEnabled(!covered);
  }
}

void UIPlay::ShowUndoCount() {
  if (TextUndo) TextUndo->SetText(std::to_string(Data().NumUndo));
  if (AdsUndo) AdsUndo->SetActive(Data().NumUndo == 0);
}

void UIPlay::Reset() {
  ShowUndoCount();
  if (!ButtonMoreBotte) return;
  ButtonMoreBotte->gameObject()->SetActive(true);
  if (TextTut)
    TextTut->gameObject()->SetActive(Data().CurrentLevel == 1 && !(PlayController && PlayController->IsSideBoard()));
  // Undoes the dimming and locking that OnMoreBottle applies once its reward is granted.
  if (auto* image = ButtonMoreBotte->image()) image->SetColor({1, 1, 1, 1});
  ButtonMoreBotte->SetInteractable(true);
}

void UIPlay::OnMenu() {
  GameEvents::Raise(DialogRequested{DialogId::Option});
  Log("click_button_menu");
}

void UIPlay::OnReplay() {
  if (!PlayController || PlayController->IsPour) return;
  PlayController->StartGame();
  // Levels 0 and 1 and side boards restart without an ad break.
  if (Data().CurrentLevel > 1 && !PlayController->IsSideBoard()) GameEvents::Raise(AdBreak{});
}

void UIPlay::OnMoreBottle() {
  if (!PlayController || PlayController->IsPour) return;
  engine::Ref<UIPlay> self(this);
  GameEvents::Raise(RewardAsked{[self] {
    if (!self) return;
    if (auto* image = self->ButtonMoreBotte->image()) image->SetColor({1, 1, 1, 0.3f});
    self->ButtonMoreBotte->SetInteractable(false);
    if (self->PlayController) self->PlayController->AddMoreBottle();
    Log("watchads_morebottle");
  }});
}

// Undo acts only on a board at rest: while a pour animates, its source still holds the units it
// is pouring, so taking one back could not be placed. The press is then ignored, nothing charged.
void UIPlay::OnUndo() {
  if (!PlayController) return;
  DataGame& data = Data();
  const bool atRest = !PlayController->IsPour && !PlayController->HasRunningPours();
  if (atRest && data.NumUndo >= 1 && !PlayController->GameActions().empty()) {
    // A refused undo leaves the count as it was.
    if (!PlayController->UndoPoured()) return;
    data.NumUndo -= 1;
    ShowUndoCount();
    Log("undo");
  } else if (data.NumUndo == 0) {
    engine::Ref<UIPlay> self(this);
    GameEvents::Raise(RewardAsked{[self] {
      // The refill comes before the Ref test, so the reward is kept even when this object has
      // gone.
      Preference::Instance()->DataGame.NumUndo = 5;
      if (!self) return;
      if (self->TextUndo) self->TextUndo->SetText("5");
      if (self->AdsUndo) self->AdsUndo->SetActive(false);
      Log("watchads_undo");
    }});
  }
}
