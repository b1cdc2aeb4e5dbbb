// The game's background music: a short, calm loop of soft mallet arpeggios over a four-chord
// progression, synthesised from fixed values so the same program always writes the same samples.
#pragma once

#include "tools/sounds/Track.h"

namespace sounds {

class Music {
 public:
  static constexpr const char* kName = "background";
  // Written at half the effects' rate: the loop is filtered well below that rate's limit, and it
  // stays light to download.
  static constexpr int kRate = Track::kRate / 2;
  static Track Background();
  // The track's samples at kRate.
  static std::vector<std::int16_t> Samples(const Track& track);
};

}  // namespace sounds
