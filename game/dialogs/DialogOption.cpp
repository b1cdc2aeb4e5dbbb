/*
 * Adds three buttons to the switch dialog's own and mirrors the ad warning flag on a badge each
 * frame. A press hides the dialog, raises the event that asks for the next step, then reports the
 * click as a player action.
 */
#include "game/dialogs/DialogOption.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/ui/AdReminder.h"

namespace {
void LogEvent(const char* name) { GameEvents::Raise(PlayerAction{name}); }
}  // namespace

void DialogOption::Start() {
  SwitchDialog::Start();
  OnClick(ButtonSetting, &DialogOption::OnClickSetting);
  OnClick(ButtonRate, &DialogOption::OnClickRate);
  OnClick(ButtonShop, &DialogOption::OnClickShop);
}

void DialogOption::Update() {
  // Comparing with the object's own flag first means SetActive runs only when the warning has
  // changed.
  if (ImageWarning && ImageWarning->gameObject()->activeSelf() != AdReminder::WarningAds)
    ImageWarning->gameObject()->SetActive(AdReminder::WarningAds);
}

void DialogOption::OnClickSetting() {
  Hide();
  GameEvents::Raise(DialogRequested{DialogId::Setting});
  LogEvent("click_button_setting");
}

void DialogOption::OnClickRate() {
  Hide();
  GameEvents::Raise(RateAsked{});
  LogEvent("click_button_rate");
}

void DialogOption::OnClickShop() {
  Hide();
  // Opening the shop this way counts as answering the reminder, so its timer and flag are cleared
  // before the shop is requested.
  AdReminder::TimeWarning = 0;
  AdReminder::WarningAds = false;
  GameEvents::Raise(DialogRequested{DialogId::Shop});
  LogEvent("click_button_shop");
}
