// The settings dialog's "STATISTICS" button: the statistics open in place of its dialog, which
// comes back when they are closed.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Button;
}
class Popup;

class StatsButton : public engine::Behaviour {
 public:
  engine::ui::Button* ButtonStats = nullptr;
  Popup* Owner = nullptr;

  void Start() override;
};
