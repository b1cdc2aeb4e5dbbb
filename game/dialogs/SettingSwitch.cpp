/*
 * Ties a button to a pair of read and write functions, doing nothing while they are unset.
 */
#include "game/dialogs/SettingSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/dialogs/SwitchDialog.h"

void SettingSwitch::Start() {
  if (!Button) return;
  engine::Ref<SettingSwitch> self(this);
  Button->onClick().AddListener([self] {
    if (self) self->Flip();
  });
}

void SettingSwitch::OnEnable() { Draw(); }

void SettingSwitch::Flip() {
  if (!Read || !Write) return;
  Write(!Read());
  // Draws from Read again, so the switch shows the value actually held after the write.
  Draw();
}

void SettingSwitch::Draw() {
  if (Read) SwitchDialog::DrawSwitch(Button, TextOnOff, Read(), OnSprite, OffSprite);
}
