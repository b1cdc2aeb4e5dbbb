/*
 * Implements the switches that derived dialogs inherit. Start wires the buttons, Show draws both
 * flags, and a press flips a flag in the shared record and redraws that switch alone.
 */
#include "game/dialogs/SwitchDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lang/LocalizedText.h"
#include "game/state/Preference.h"

namespace {
DataGame& Data() { return Preference::Instance()->DataGame; }
}  // namespace

void SwitchDialog::Start() {
  OnClick(ButtonClose, &SwitchDialog::Hide);
  OnClick(ButtonSound, &SwitchDialog::OnClickSound);
  OnClick(ButtonVibrate, &SwitchDialog::OnClickVibrate);
}

void SwitchDialog::OnClick(engine::ui::Button* button, void (SwitchDialog::*handler)()) {
  if (!button) return;
  engine::Ref<SwitchDialog> self(this);
  // Handlers of derived dialogs arrive here cast to the base type, which works because this object
  // really is of the derived class.
  button->onClick().AddListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
}

void SwitchDialog::Show() {
  Popup::Show();
  // Read at each opening, so a flag changed in one dialog shows correctly in another that shares
  // it.
  const DataGame& data = Data();
  Draw(ButtonSound, TextOnOffSound, data.IsSound);
  Draw(ButtonVibrate, TextOnOffVibrate, data.IsVibrate);
}

void SwitchDialog::OnClickSound() {
  // The reference matters: flipping a copy would leave the record unchanged.
  DataGame& data = Data();
  data.IsSound = !data.IsSound;
  Draw(ButtonSound, TextOnOffSound, data.IsSound);
}

void SwitchDialog::OnClickVibrate() {
  DataGame& data = Data();
  data.IsVibrate = !data.IsVibrate;
  Draw(ButtonVibrate, TextOnOffVibrate, data.IsVibrate);
}

void SwitchDialog::Draw(engine::ui::Button* button, engine::ui::Text* label, bool on) const {
  DrawSwitch(button, label, on, OnSprite, OffSprite);
}

void SwitchDialog::DrawSwitch(engine::ui::Button* button, engine::ui::Text* label, bool on,
                              const engine::Sprite* onSprite, const engine::Sprite* offSprite) {
  // Passing true includes inactive children, so the picture is found even while hidden.
  if (button)
    if (auto* image = button->gameObject()->GetComponentInChildren<engine::ui::Image>(true))
      image->SetSprite(on ? onSprite : offSprite);
  LocalizedText::Show(label, on ? "switch.on" : "switch.off");
}
