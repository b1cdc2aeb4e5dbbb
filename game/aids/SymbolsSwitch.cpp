/*
 * Connects the button's press to Flip and redraws the switch whenever the component is enabled.
 */
#include "game/aids/SymbolsSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/aids/SymbolsSetting.h"
#include "game/ui/SwitchDialog.h"

void SymbolsSwitch::Start() {
  if (!ButtonSymbols) return;
  engine::Ref<SymbolsSwitch> self(this);
  ButtonSymbols->onClick().AddListener([self] {
    if (self) self->Flip();
  });
}

void SymbolsSwitch::OnEnable() { Draw(SymbolsSetting::On()); }

void SymbolsSwitch::Flip() {
  SymbolsSetting::Set(!SymbolsSetting::On());
  // The setting is read back after the write, so the switch shows the value it really holds.
  Draw(SymbolsSetting::On());
}

void SymbolsSwitch::Draw(bool on) { SwitchDialog::DrawSwitch(ButtonSymbols, TextOnOffSymbols, on, OnSprite, OffSprite); }
