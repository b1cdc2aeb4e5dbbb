/*
 * Drives the ad mediation SDK: sets it up, keeps an interstitial and a rewarded ad loading, and
 * shows them on request. The SDK's initialised event subscribes the handlers and starts the first
 * loads. From then on events keep the cycle going: a closed or undisplayable ad triggers the next
 * load, and a failed load is retried after a growing delay. A rewarded ad's action is stored when
 * the ad is shown and run from the reward event, one frame later.
 */
#include "game/services/MaxModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/services/AnalyticsController.h"
#include "sdk/config/ServicesConfig.h"

namespace {

sdk::AdMediation& Sdk() { return sdk::AdMediation::Get(); }

// Wraps a member handler so that an event arriving after the module is gone does nothing.
template <class... Args>
auto Bind(MaxModule* module, void (MaxModule::*handler)(Args...)) {
  engine::Ref<MaxModule> self(module);
  // Args are taken from the handler's own parameter list, so the closure accepts exactly what the
  // handler does and a mismatch with the event shows up when compiling.
  return [self, handler](Args... args) {
    if (MaxModule* m = self.get()) (m->*handler)(args...);
  };
}

}  // namespace

MaxModule::MaxModule() {
  const sdk::AdSettings& ads = sdk::ServicesConfig::Current().ads;
  interAdUnitId = ads.interstitialUnitId;
  rewardAdUnitId = ads.rewardedUnitId;
  bannerAdUnitId = ads.bannerUnitId;
}

// Doubles the wait with each failed attempt up to a ceiling: attempt 1 gives 2 seconds, attempt 3
// gives 8, and attempt 6 or later gives 64.
float MaxModule::RetryDelay(int attempt) {
  double seconds = std::pow(2.0, std::min(6, attempt));
  return static_cast<float>(seconds);
}

void MaxModule::Start() {
  engine::Ref<MaxModule> self(this);
  // Subscribed before InitializeSdk is called, so the event cannot fire before there is a
  // listener.
  Sdk().OnSdkInitializedEvent += [self](const sdk::SdkConfiguration&) {
    MaxModule* m = self.get();
    if (!m) return;
    m->InitializeInterstitialAds();
    m->InitializeRewardedAds();
    m->InitializeBannerAds();
  };
  Sdk().SetSdkKey(sdk::ServicesConfig::Current().ads.sdkKey);
  Sdk().InitializeSdk();
}

void MaxModule::InitializeInterstitialAds() {
  auto& events = Sdk().Interstitial;
  // The handlers are in place before the first load, so its answer is not missed. Subscriptions
  // add up: running this twice would make each failure count twice and schedule two retries.
  events.OnAdLoadedEvent += Bind(this, &MaxModule::OnInterstitialLoadedEvent);
  events.OnAdLoadFailedEvent += Bind(this, &MaxModule::OnInterstitialFailedEvent);
  events.OnAdDisplayFailedEvent += Bind(this, &MaxModule::InterstitialFailedToDisplayEvent);
  events.OnAdHiddenEvent += Bind(this, &MaxModule::OnInterstitialDismissedEvent);
  LoadInterstitial();
}

void MaxModule::InitializeRewardedAds() {
  auto& events = Sdk().Rewarded;
  events.OnAdLoadedEvent += Bind(this, &MaxModule::OnRewardedAdLoadedEvent);
  events.OnAdLoadFailedEvent += Bind(this, &MaxModule::OnRewardedAdFailedEvent);
  events.OnAdDisplayFailedEvent += Bind(this, &MaxModule::OnRewardedAdFailedToDisplayEvent);
  events.OnAdDisplayedEvent += Bind(this, &MaxModule::OnRewardedAdDisplayedEvent);
  events.OnAdClickedEvent += Bind(this, &MaxModule::OnRewardedAdClickedEvent);
  events.OnAdHiddenEvent += Bind(this, &MaxModule::OnRewardedAdDismissedEvent);
  events.OnAdReceivedRewardEvent += Bind(this, &MaxModule::OnRewardedAdReceivedRewardEvent);
  LoadRewardedAd();
}

void MaxModule::InitializeBannerAds() {
  // The banner is only created and styled here; it appears through ShowBanner. Creation comes
  // first because the following calls address the banner by its unit id.
  Sdk().CreateBanner(bannerAdUnitId, sdk::BannerPosition::BottomCenter);
  Sdk().SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
  // White with zero alpha, so the area behind the banner is transparent.
  Sdk().SetBannerBackgroundColor(bannerAdUnitId, engine::Color(1, 1, 1, 0));
}

void MaxModule::LoadInterstitial() { Sdk().LoadInterstitial(interAdUnitId); }
void MaxModule::LoadRewardedAd() { Sdk().LoadRewardedAd(rewardAdUnitId); }
bool MaxModule::IsInterReady() { return Sdk().IsInterstitialReady(interAdUnitId); }
bool MaxModule::IsRewardReady() { return Sdk().IsRewardedAdReady(rewardAdUnitId); }

void MaxModule::ShowInterstitial(engine::Action action) {
  if (!IsInterReady()) return;
  _adCallBackInters = std::move(action);
  Sdk().ShowInterstitial(interAdUnitId);
  // Raised right after the show request, not from an SDK display event, so listeners hear of the
  // request even if the display then fails. The flag is false for an interstitial and true for a
  // rewarded ad.
  GameEvents::Raise(AdShown{false});
}

void MaxModule::ShowRewarded(engine::Action action) {
  // Leaving before the assignment matters: a refused call must not replace the action of a
  // rewarded ad already on screen.
  if (!IsRewardReady()) return;
  _adCallBackRewarded = std::move(action);
  Sdk().ShowRewardedAd(rewardAdUnitId);
  GameEvents::Raise(AdShown{true});
}

void MaxModule::ShowBanner() { Sdk().ShowBanner(bannerAdUnitId); }
void MaxModule::HideBanner() { Sdk().HideBanner(bannerAdUnitId); }

// A success ends the run of failures, so the next one starts again from the 2-second wait.
void MaxModule::OnInterstitialLoadedEvent(const std::string&, const sdk::AdInfo&) { retryAttemptInter = 0; }

void MaxModule::OnInterstitialFailedEvent(const std::string&, const sdk::AdErrorInfo&) {
  // Counted before the delay is worked out, so the first failure waits 2 seconds rather than 1.
  retryAttemptInter++;
  engine::Ref<MaxModule> self(this);
  Invoke(
      [self] {
        // The module may be destroyed during the wait, which can last 64 seconds, so the reference
        // is tested before loading.
        if (self) self->LoadInterstitial();
      },
      RetryDelay(retryAttemptInter));
}

void MaxModule::InterstitialFailedToDisplayEvent(const std::string&, const sdk::AdErrorInfo&, const sdk::AdInfo&) {
  LoadInterstitial();
}

// The next interstitial is requested as soon as this one closes, giving it the time until the next
// show to load.
void MaxModule::OnInterstitialDismissedEvent(const std::string&, const sdk::AdInfo&) { LoadInterstitial(); }

void MaxModule::OnRewardedAdLoadedEvent(const std::string&, const sdk::AdInfo&) { retryAttemptRewarded = 0; }

void MaxModule::OnRewardedAdFailedEvent(const std::string&, const sdk::AdErrorInfo&) {
  // Counted apart from the interstitial failures, so trouble with one kind of ad does not lengthen
  // the other's wait.
  retryAttemptRewarded++;
  engine::Ref<MaxModule> self(this);
  Invoke(
      [self] {
        if (self) self->LoadRewardedAd();
      },
      RetryDelay(retryAttemptRewarded));
}

void MaxModule::OnRewardedAdFailedToDisplayEvent(const std::string&, const sdk::AdErrorInfo&, const sdk::AdInfo&) {
  LoadRewardedAd();
}

// Showing and clicking change nothing in the game: the reward comes with the ad's end.
void MaxModule::OnRewardedAdDisplayedEvent(const std::string&, const sdk::AdInfo&) {}
void MaxModule::OnRewardedAdClickedEvent(const std::string&, const sdk::AdInfo&) {}
// Closing the ad only loads the next one and grants nothing. Loading leaves the stored action
// alone, so the reward works whether its event comes before or after this one.
void MaxModule::OnRewardedAdDismissedEvent(const std::string&, const sdk::AdInfo&) { LoadRewardedAd(); }

void MaxModule::OnRewardedAdReceivedRewardEvent(const std::string&, const sdk::AdReward&, const sdk::AdInfo&) {
  StartCoroutine(StartRewardRewarded());
}

engine::Routine MaxModule::StartRewardRewarded() {
  // Waiting a frame moves the action out of the SDK's event callback and into the game's own
  // update.
  co_await engine::NextFrame{};
  // A copy runs, so that an action which starts another rewarded ad cannot replace itself mid-call.
  engine::Action reward = _adCallBackRewarded;
  // An empty action is allowed: the ad then ends without a call.
  if (reward) reward();
}
