// Level 1 teaches itself: a pulsing ring with "TAP" over the bottle to tap, first the one to lift,
// then the one to pour into; it goes for good once the first pour is made.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class PlayController;

class TutorialPointer : public engine::Behaviour {
 public:
  ::PlayController* PlayController = nullptr;
  engine::ui::Image* Ring = nullptr;
  engine::ui::Text* Label = nullptr;

  void Update() override;

 private:
  void Show(bool shown);
};
