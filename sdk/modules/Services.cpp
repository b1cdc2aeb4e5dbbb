#include "sdk/modules/Services.h"

#include "sdk/ads/AdCards.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/config/MainThread.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/overlay/OverlayFollower.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "sdk/review/ReviewFlow.h"
#include "sdk/review/ReviewOverlay.h"
#include "sdk/social/ConsentOverlay.h"
#include "sdk/social/SocialAppEvents.h"
#include "sdk/social/SocialNetwork.h"

namespace sdk {

// Input-phase order: queued service answers, ad clocks, the ad card, then the overlays that
// follow the services' state (banner, consent, review).
void InstallServices() {
  MainThread::Install();
  AdMediation::Install();
  AdCards::Install();
  OverlayFollower::Install();
  SocialNetwork::Install();
  ConsentOverlay::Install();
  ReviewFlow::Install();
  ReviewOverlay::Install();
  RemoteConfigService::Install();
  LocalNotifications::Install();
  AnalyticsBackend::Install();
  SocialAppEvents::Install();
}

}  // namespace sdk
