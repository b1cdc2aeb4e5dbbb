/*
 * Start hooks up the button, while OnEnable and Flip draw the switch from the flag in Preference,
 * which is the only copy of the state.
 */
#include "game/ui/MusicSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/state/Preference.h"
#include "game/ui/SwitchDialog.h"

namespace {
DataGame& Data() { return Preference::Instance()->DataGame; }
}  // namespace

void MusicSwitch::Start() {
  if (!ButtonMusic) return;
  // A press that arrives after this component is gone does nothing.
  engine::Ref<MusicSwitch> self(this);
  ButtonMusic->onClick().AddListener([self] {
    if (self) self->Flip();
  });
}

void MusicSwitch::OnEnable() { Draw(Data().IsMusic); }

void MusicSwitch::Flip() {
  DataGame& data = Data();
  data.IsMusic = !data.IsMusic;
  Draw(data.IsMusic);
}

void MusicSwitch::Draw(bool on) { SwitchDialog::DrawSwitch(ButtonMusic, TextOnOffMusic, on, OnSprite, OffSprite); }
