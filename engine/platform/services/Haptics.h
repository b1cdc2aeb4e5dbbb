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
  // At most this many impacts are kept; the oldest half goes when the record is full.
  static constexpr std::size_t kKept = 4096;
  // The impacts since the run started or the last Clear (the latest kKept), oldest first.
  static const std::vector<HapticImpact>& recorded();
  static std::size_t count() { return recorded().size(); }
  static void Clear();
};

}  // namespace engine
