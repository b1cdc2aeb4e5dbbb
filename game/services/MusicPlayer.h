// The background music: its own audio controller (so stopping the effects never cuts it) plays the
// looping track while the player's sound and music switches are both on, and fades it out when
// either goes off; a loop whose sound was not yet at hand starts when resources arrive.
#pragma once

#include "engine/core/Behaviour.h"

class AudioController;

class MusicPlayer : public engine::Behaviour {
 public:
  ::AudioController* Music = nullptr;

  void Update() override;

 private:
  bool _playing = false;
  unsigned _arrivals = 0;  // engine::Resources::Arrivals() when the loop was last started
};
