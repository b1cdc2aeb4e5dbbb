// The "Symbols" row of the settings dialog: its switch shows the on or off picture and "ON" / "OFF"
// from the symbols setting, and a press flips the setting.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class SymbolsSwitch : public engine::Behaviour {
 public:
  engine::ui::Button* ButtonSymbols = nullptr;
  engine::ui::Text* TextOnOffSymbols = nullptr;
  const engine::Sprite* OnSprite = nullptr;
  const engine::Sprite* OffSprite = nullptr;

  void Start() override;
  void OnEnable() override;
  void Flip();

 private:
  void Draw(bool on);
};
