// The player's analytics switch, kept under a settings-store key of its own (outside the saved
// record): "0" off, anything else or nothing on. While off, the analytics and social app-event
// stand-ins drop every event: none is kept, none is written to their logs. The switch is reported
// as an AnalyticsSwitched event; the services' listeners (game/app/ServiceListeners) apply it.
#pragma once

class AnalyticsSetting {
 public:
  static constexpr const char* KEY = "tindalo_analytics";

  static bool On();
  // Stores the value and applies it at once; false when the store refuses it (applied anyway,
  // for this run).
  static bool Set(bool on);
  // Hands the stored value to the stand-ins (at start-up, before the first event).
  static void Apply();
};
