// The services' side of the game's events: what the sound, the haptics, the analytics and the ads
// do when the rules and the view report something (game/events/Events.h). Installed by Boot for
// the run, they reach each service through the application controller's references, so a run
// without its service tree hears nothing and fails nothing.
#pragma once

class ServiceListeners {
 public:
  // Subscribes every listener below for the current run; the run's end drops them.
  static void Install();

 private:
  static void ListenSounds();
  static void ListenAnalytics();
  static void ListenAds();
  static void ListenApplication();
};
