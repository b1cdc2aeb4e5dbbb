// Makes an icon pulse once a second: it swells by 4 % and returns in 0.7 s, for ever.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

class HighLightButton : public engine::Behaviour {
 public:
  engine::ui::Image* ImageIcon = nullptr;

  void Start() override;
  void StartEffect();
};
