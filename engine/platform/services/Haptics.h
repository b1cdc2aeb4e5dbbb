// Vibration of the device: navigator.vibrate in the browser; on desktop, which has no motor, each
// impact is only recorded, so tests and the driver can count them.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

enum class HapticImpact { Medium, Heavy };

class Haptics {
 public:
  static void Impact(HapticImpact impact);
  // Every impact since the start or the last Clear, oldest first.
  static const std::vector<HapticImpact>& recorded();
  static std::size_t count() { return recorded().size(); }
  static void Clear();
};

}  // namespace engine
