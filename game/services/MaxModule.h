// The adapter over the ad-mediation SDK: initialises it, keeps one interstitial and one rewarded
// ad loaded (reloading after every show, retrying failed loads with a capped exponential
// back-off), shows them, creates and shows the banner, and hands the reward to the game one
// frame after the SDK reports it.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "sdk/ads/AdMediation.h"

class MaxModule : public engine::Behaviour {
 public:
  std::string interAdUnitId;
  int retryAttemptInter = 0;
  std::string rewardAdUnitId;
  int retryAttemptRewarded = 0;
  std::string bannerAdUnitId;

  // The unit ids are the ad account's settings from the services config.
  MaxModule();

  void Start() override;

  void LoadInterstitial();
  void LoadRewardedAd();
  bool IsInterReady();
  bool IsRewardReady();
  void ShowInterstitial(engine::Action action = {});
  void ShowRewarded(engine::Action action);
  void ShowBanner();
  void HideBanner();

  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  engine::Routine StartRewardRewarded();

  // 2 raised to min(6, attempt) seconds: 2, 4, 8, 16, 32, 64, 64, …
  static float RetryDelay(int attempt);

 private:
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const sdk::AdErrorInfo& errorInfo);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const sdk::AdErrorInfo& errorInfo,
                                        const sdk::AdInfo& adInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const sdk::AdErrorInfo& errorInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const sdk::AdErrorInfo& errorInfo,
                                        const sdk::AdInfo& adInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const sdk::AdReward& reward,
                                       const sdk::AdInfo& adInfo);

  engine::Action _adCallBackInters;
  engine::Action _adCallBackRewarded;
};
