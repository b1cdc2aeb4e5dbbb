// The advertising facade every screen calls: paces interstitials against the remotely configured
// pause, honours the saved NoAds switch for them, and raises IsShowInter whenever a full-screen ad
// is requested, so that coming back from an ad is not taken for a return to the application.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"

class MaxModule;

class AdsController : public engine::Behaviour {
 public:
  ::MaxModule* MaxModule = nullptr;
  float TimeWatchAds = 0;
  bool IsShowInter = false;

  // The banner is always requested: the mediation shows it once it has loaded.
  bool IsLoadBanner() const { return true; }
  bool AvaiWatchInter() const;

  void Start() override;
  void Update() override;

  void ShowInterstitial();
  void ShowRewarded(engine::Action action);
  bool IsRewardReady();
  bool IsInterReady();
  void SetBannerShow(bool show);
  // The banner is asked for and hidden through SetBannerShow; the network keeps it loaded.
  void RequestBanner() {}
  void DestroyBanner() {}
};
