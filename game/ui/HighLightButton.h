// Makes an icon pulse once a second: it swells by 4 % and returns in 0.7 s, for as long as this
// component's object is active (placed on something shown only when the icon needs noticing, the
// icon is still the rest of the time).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

class HighLightButton : public engine::Behaviour {
 public:
  engine::ui::Image* ImageIcon = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartEffect();

 private:
  bool _begun = false;
};
