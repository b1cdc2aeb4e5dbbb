#include "game/aids/SymbolsSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/aids/SymbolsSetting.h"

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
  Draw(SymbolsSetting::On());
}

void SymbolsSwitch::Draw(bool on) {
  if (ButtonSymbols)
    if (auto* image = ButtonSymbols->gameObject()->GetComponentInChildren<engine::ui::Image>(true))
      image->SetSprite(on ? OnSprite : OffSprite);
  if (TextOnOffSymbols) TextOnOffSymbols->SetText(on ? "ON" : "OFF");
}
