// The game's background music: a short, calm loop of soft mallet arpeggios over a four-chord
// progression, synthesised from fixed values so the same program always writes the same samples.
#pragma once

#include "tools/sounds/Track.h"

namespace sounds {

class Music {
 public:
  static constexpr const char* kName = "background";
  static Track Background();
};

}  // namespace sounds
