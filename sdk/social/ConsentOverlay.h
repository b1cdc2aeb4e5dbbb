// The social network stand-in's login screen: while a login waits for the player's consent it
// shows who would be logged in, "Continue" and "Not now".
#pragma once

namespace sdk {

class ConsentOverlay {
 public:
  static void Install();
};

}  // namespace sdk
