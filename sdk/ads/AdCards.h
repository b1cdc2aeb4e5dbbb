// What the ad-mediation stand-in draws over the game, kept in step with it once per frame: the
// interstitial card (its close button appears when the wait is over), the rewarded card with its
// countdown, and the banner strip at the bottom centre.
#pragma once

namespace sdk {

class AdCards {
 public:
  // Height of the banner strip in layout units; the play screen leaves this much room below.
  static constexpr float BannerHeight = 150;

  // Joins the frame after the overlays (the services' boot calls it).
  static void Install();
  // Builds, updates or removes the full-screen card to match the stand-in's state.
  static void Sync();
};

}  // namespace sdk
