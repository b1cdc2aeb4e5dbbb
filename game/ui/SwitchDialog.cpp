/*
 * Shows the sound and vibration settings as on/off switches. Start connects the buttons; Show
 * redraws both switches from the game data in Preference, and a click flips one flag there and
 * redraws only the switch and label that belong to it.
 */
#include "game/ui/SwitchDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Preference.h"

namespace {
// Gives a reference into the Preference instance, so a flip through it changes the shared data
// itself and not a copy. The instance must exist before the dialog is shown.
DataGame& Data() { return Preference::Instance()->DataGame; }
}  // namespace

void SwitchDialog::Start() {
  OnClick(ButtonClose, &SwitchDialog::Hide);
  OnClick(ButtonSound, &SwitchDialog::OnClickSound);
  OnClick(ButtonVibrate, &SwitchDialog::OnClickVibrate);
}

void SwitchDialog::OnClick(engine::ui::Button* button, void (SwitchDialog::*handler)()) {
  if (!button) return;
  // The button's listener may outlive the dialog, so it holds a Ref and does nothing once that is
  // empty.
  engine::Ref<SwitchDialog> self(this);
  button->onClick().AddListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
}

void SwitchDialog::Show() {
  // The base leaves its animation to the end of the frame, so the switches are drawn before it
  // starts.
  Popup::Show();
  const DataGame& data = Data();
  DrawSwitch(ButtonSound, data.IsSound);
  DrawSwitch(ButtonVibrate, data.IsVibrate);
  DrawLabel(TextOnOffSound, data.IsSound);
  DrawLabel(TextOnOffVibrate, data.IsVibrate);
}

void SwitchDialog::OnClickSound() {
  DataGame& data = Data();
  data.IsSound = !data.IsSound;
  DrawSwitch(ButtonSound, data.IsSound);
  DrawLabel(TextOnOffSound, data.IsSound);
}

void SwitchDialog::OnClickVibrate() {
  DataGame& data = Data();
  data.IsVibrate = !data.IsVibrate;
  DrawSwitch(ButtonVibrate, data.IsVibrate);
  DrawLabel(TextOnOffVibrate, data.IsVibrate);
}

// The switch picture is the first image on the button's object or, failing that, beneath it.
void SwitchDialog::DrawSwitch(engine::ui::Button* button, bool on) {
  if (!button) return;
  if (auto* image = button->gameObject()->GetComponentInChildren<engine::ui::Image>(true))
    image->SetSprite(on ? OnSprite : OffSprite);
}

void SwitchDialog::DrawLabel(engine::ui::Text* text, bool on) {
  if (text) text->SetText(on ? "ON" : "OFF");
}
