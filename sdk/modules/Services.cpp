#include "sdk/modules/Services.h"

#include "sdk/ads/AdCards.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/config/MainThread.h"
#include "sdk/overlay/OverlayFollower.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "sdk/review/ReviewOverlay.h"
#include "sdk/social/ConsentOverlay.h"

namespace sdk {

// Input-phase order: queued service answers, ad clocks, the ad card, then the overlays that
// follow the services' state (banner, consent, review). Services with no phase of their own
// (social login, review, reminders, the event logs) keep their state in the run's context.
void InstallServices() {
  MainThread::Install();
  AdMediation::Install();
  AdCards::Install();
  OverlayFollower::Install();
  ConsentOverlay::Install();
  ReviewOverlay::Install();
  RemoteConfigService::Install();
}

}  // namespace sdk
