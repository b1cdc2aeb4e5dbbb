/*
 * Gates full-screen ads and hands the allowed requests to the mediation module. A seconds counter
 * grows each frame; an interstitial passes once the counter reaches the configured pause, and
 * requesting either kind of ad sets it back to zero. Rewarded ads skip the pause check.
 */
#include "game/services/AdsController.h"

#include "engine/core/Time.h"
#include "game/services/MaxModule.h"
#include "game/state/Preference.h"

namespace {
DataGame& Data() { return Preference::Instance()->DataGame; }
}  // namespace

bool AdsController::AvaiWatchInter() const { return TimeWatchAds >= Data().GameConfig.TimeCanWatchAds; }

// Starts at the full pause, so the first interstitial need not wait for it.
void AdsController::Start() { TimeWatchAds = Data().GameConfig.TimeCanWatchAds; }

void AdsController::Update() { TimeWatchAds += engine::Time::deltaTime(); }

void AdsController::ShowInterstitial() {
  if (Data().NoAds || !AvaiWatchInter()) return;
  if (!IsInterReady()) {
    // The counter stays untouched here, so a later call can show the ad once loaded.
    if (MaxModule) MaxModule->LoadInterstitial();
    return;
  }
  TimeWatchAds = 0;
  IsShowInter = true;
  MaxModule->ShowInterstitial({});
}

void AdsController::ShowRewarded(engine::Action action) {
  if (!IsRewardReady()) return;
  IsShowInter = true;
  MaxModule->ShowRewarded(std::move(action));
  TimeWatchAds = 0;
}

bool AdsController::IsRewardReady() { return MaxModule && MaxModule->IsRewardReady(); }
bool AdsController::IsInterReady() { return MaxModule && MaxModule->IsInterReady(); }

void AdsController::SetBannerShow(bool show) {
  if (!MaxModule) return;
  if (show)
    MaxModule->ShowBanner();
  else
    MaxModule->HideBanner();
}
