// A settings row's on/off switch for a value read and written through two functions (the music
// flag of the saved record; colour symbols, reduced motion and analytics outside it): it shows the on or off picture
// and "ON" / "OFF" from `Read` each time it is enabled, and a press writes the other value through `Write` and redraws.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class SettingSwitch : public engine::Behaviour {
 public:
  engine::ui::Button* Button = nullptr;
  engine::ui::Text* TextOnOff = nullptr;
  const engine::Sprite* OnSprite = nullptr;
  const engine::Sprite* OffSprite = nullptr;
  std::function<bool()> Read;
  std::function<void(bool)> Write;

  void Start() override;
  void OnEnable() override;
  void Flip();

 private:
  void Draw();
};
