// The "MUSIC" row of the settings dialog: its switch shows the on or off picture and "ON" / "OFF"
// from the saved music flag, and a press flips it (the music player follows the flag).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class MusicSwitch : public engine::Behaviour {
 public:
  engine::ui::Button* ButtonMusic = nullptr;
  engine::ui::Text* TextOnOffMusic = nullptr;
  const engine::Sprite* OnSprite = nullptr;
  const engine::Sprite* OffSprite = nullptr;

  void Start() override;
  // Each opening of the dialog shows the flag as saved.
  void OnEnable() override;
  void Flip();

 private:
  void Draw(bool on);
};
