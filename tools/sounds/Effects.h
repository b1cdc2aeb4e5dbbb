// The game's eight sound effects, each a recipe that synthesises its track from fixed seeds:
// the same program always produces the same samples.
#pragma once

#include <string>
#include <vector>

#include "tools/sounds/Track.h"

namespace sounds {

class Effects {
 public:
  struct Recipe {
    std::string name;  // the file name without ".wav"
    Track (*make)();
  };
  static const std::vector<Recipe>& All();
};

}  // namespace sounds
