// The settings dialog's "STATISTICS" button: it closes its dialog and opens the statistics.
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
