// Keeps an overlay in step with a condition once per frame: built when the condition turns true,
// removed when it turns false. Each stand-in screen that only appears and disappears uses one.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace sdk {

class OverlayFollower {
 public:
  // Joins the frame: every followed condition is checked once per frame (the services' boot).
  static void Install();
  // Follows one more overlay until the next engine shutdown.
  static void Follow(std::function<bool()> showing, std::function<engine::GameObject*()> build);
};

}  // namespace sdk
