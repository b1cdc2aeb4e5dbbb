// The "reduced motion" setting, kept under a settings-store key of its own (outside the saved
// record): "1" on, "0" off. Never set, it follows the browser's prefers-reduced-motion on the web
// and is off on the desktop. While on, the decorations that move for their own sake (rays,
// confetti, bobbing, shine, shake, pulses) stay still; the pour and the dialogs keep their timing.
#pragma once

#include <cstdint>

class MotionSetting {
 public:
  static constexpr const char* KEY = "tindalo_reduced_motion";

  static bool Reduced();
  // Stores the value; false (and the old value kept) when the store refuses it.
  static bool Set(bool reduced);
  // What the platform asks for when the player has not chosen.
  static bool PlatformPrefersReduced();
};
