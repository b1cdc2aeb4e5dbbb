// The play screen's ways to the level map: the map button under the menu and a tap on the level's
// label both open it.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Button;
}

class MapButton : public engine::Behaviour {
 public:
  engine::ui::Button* ButtonMap = nullptr;
  engine::ui::Button* ButtonLevel = nullptr;

  void Start() override;
  static void OpenMap();
};
