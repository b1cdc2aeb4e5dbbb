// Level 1 teaches itself: a ring with "TAP" over the bottle to tap, first the one to lift, then the
// one to pour into; it goes for good once the first pour is made. The ring pulses twice each time
// it moves to a bottle, then holds still (not at all while motion is reduced), so a board at rest
// stays still.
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
  // The hint's word over the same bottle ("FROM"): while it shows, this label gives way to it.
  engine::ui::Text* HintWord = nullptr;

  // How long the ring pulses over a new bottle: two whole beats, ending at its own size.
  static constexpr float PULSE_SECONDS = 2.0944f;  // 2 beats of 2π / 6 s

  void Update() override;

 private:
  void Show(bool shown);
  float PulseScale(const class Bottle* target);

  const class Bottle* _target = nullptr;
  float _targetSince = 0;
};
