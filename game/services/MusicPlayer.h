// The background music: its own audio controller (so stopping the effects never cuts it) plays the
// looping track while the player's sound and music switches are both on, and fades it out when
// either goes off.
#pragma once

#include "engine/core/Behaviour.h"

class AudioController;

class MusicPlayer : public engine::Behaviour {
 public:
  ::AudioController* Music = nullptr;

  void Update() override;

 private:
  bool _playing = false;
};
