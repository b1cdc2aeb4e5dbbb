// The part the options and the settings dialogs share: a close button and the two switches for
// sound and vibration, each showing its on or off picture and "ON" / "OFF" from the saved record.
// A switch only flips its flag; the audio controller reads the flags at each call.
#pragma once

#include "game/ui/Popup.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class SwitchDialog : public Popup {
 public:
  engine::ui::Button* ButtonClose = nullptr;
  engine::ui::Button* ButtonSound = nullptr;
  engine::ui::Button* ButtonVibrate = nullptr;
  engine::ui::Text* TextOnOffSound = nullptr;
  engine::ui::Text* TextOnOffVibrate = nullptr;
  const engine::Sprite* OnSprite = nullptr;
  const engine::Sprite* OffSprite = nullptr;

  void Start() override;
  // The base opening, then both switches drawn from the saved flags.
  void Show() override;
  // Shows a switch as on or off: its picture (the first image on the button's object or beneath it)
  // and "ON" / "OFF" on its label. Either may be missing.
  static void DrawSwitch(engine::ui::Button* button, engine::ui::Text* label, bool on, const engine::Sprite* onSprite,
                         const engine::Sprite* offSprite);

 protected:
  // Adds `handler` to the clicks of `button`, for as long as this dialog lives.
  void OnClick(engine::ui::Button* button, void (SwitchDialog::*handler)());
  template <class D>
  void OnClick(engine::ui::Button* button, void (D::*handler)()) {
    OnClick(button, static_cast<void (SwitchDialog::*)()>(handler));
  }

 private:
  void OnClickSound();
  void OnClickVibrate();
  void Draw(engine::ui::Button* button, engine::ui::Text* label, bool on) const;
};
