// The motion of a celebration effect: when it starts, each piece flies out from the centre in a
// random direction, spins, falls a little and fades; a glow, if set, swells and fades with it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

class ConfettiBurst : public engine::Behaviour {
 public:
  std::vector<engine::ui::Image*> Pieces;
  engine::ui::Image* Glow = nullptr;
  float Radius = 260;
  float Fall = 160;
  float Time = 0.9f;

  void Start() override;

 private:
  void Throw(engine::ui::Image* piece) const;
};
