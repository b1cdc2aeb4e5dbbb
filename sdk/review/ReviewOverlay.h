// The in-app review stand-in's screen: while a launched flow waits for the player it shows five
// stars and "Not now"; any answer ends the flow.
#pragma once

namespace sdk {

class ReviewOverlay {
 public:
  static void Install();
};

}  // namespace sdk
