// Stand-in for the ad-mediation SDK. Loads finish after a configurable delay and fill at a
// configurable rate; a shown interstitial or rewarded ad pauses the application until it is
// closed; a rewarded ad grants its reward only once watched to the end. Events reach their
// handlers on the main thread at the start of a frame, as the real SDK's do.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/config/SecretString.h"
#include "sdk/config/ServiceEvent.h"

namespace engine {
class Context;
}  // namespace engine

namespace sdk {

struct AdInfo {
  std::string AdUnitIdentifier;
  std::string NetworkName = "stand-in";
};

struct AdErrorInfo {
  int Code = 0;
  std::string Message;
};

struct AdReward {
  std::string Label = "reward";
  int Amount = 1;
};

struct SdkConfiguration {
  bool IsSuccessfullyInitialized = true;
};

enum class BannerPosition { TopCenter, BottomCenter };
enum class FullScreenAd { None, Interstitial, Rewarded };

struct FullScreenAdEvents {
  ServiceEvent<std::string, AdInfo> OnAdLoadedEvent;
  ServiceEvent<std::string, AdErrorInfo> OnAdLoadFailedEvent;
  ServiceEvent<std::string, AdErrorInfo, AdInfo> OnAdDisplayFailedEvent;
  ServiceEvent<std::string, AdInfo> OnAdDisplayedEvent;
  ServiceEvent<std::string, AdInfo> OnAdClickedEvent;
  ServiceEvent<std::string, AdInfo> OnAdHiddenEvent;
  ServiceEvent<std::string, AdReward, AdInfo> OnAdReceivedRewardEvent;  // rewarded ads only
};

struct BannerState {
  BannerPosition Position = BannerPosition::BottomCenter;
  bool Visible = false;
  engine::Color Background{1, 1, 1, 1};
  std::map<std::string, std::string> ExtraParameters;
};

class AdMediation {
 public:
  static constexpr int ErrorNoFill = 204;
  static constexpr int ErrorNotReady = -24;
  static constexpr int ErrorAlreadyShowing = -23;

  static AdMediation& Get();
  // Joins the frame: the loads and the showing ad advance every frame (the services' boot).
  static void Install();

  ServiceEvent<SdkConfiguration> OnSdkInitializedEvent;
  FullScreenAdEvents Interstitial;
  FullScreenAdEvents Rewarded;

  void SetSdkKey(const SecretString& key) { _sdkKey = key; }
  bool hasSdkKey() const { return !_sdkKey.empty(); }
  // Completes on the next frame with OnSdkInitializedEvent.
  void InitializeSdk(const std::vector<std::string>& adUnitIds = {});
  bool IsInitialized() const { return _initialized; }

  void LoadInterstitial(const std::string& adUnitId) { Load(FullScreenAd::Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const { return IsReady(FullScreenAd::Interstitial, adUnitId); }
  // The placement and custom data label a show in the real network's reports; the stand-in
  // reports nothing of them.
  void ShowInterstitial(const std::string& adUnitId, const std::string& /*placement*/ = {},
                        const std::string& /*customData*/ = {}) {
    Show(FullScreenAd::Interstitial, adUnitId);
  }
  void LoadRewardedAd(const std::string& adUnitId) { Load(FullScreenAd::Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(FullScreenAd::Rewarded, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId, const std::string& /*placement*/ = {},
                      const std::string& /*customData*/ = {}) {
    Show(FullScreenAd::Rewarded, adUnitId);
  }

  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  // Stand-in controls: the player's side of the screen and the driver.
  void SetFillRate(float rate);
  float fillRate() const { return _fillRate; }
  void SetLoadDelay(float seconds) { _loadDelay = seconds < 0 ? 0 : seconds; }
  // The full-screen ad on screen is watched to its end (a rewarded one pays), then closed.
  bool Finish();
  // The full-screen ad on screen is closed now; a rewarded one closed early pays nothing.
  bool Close();

  FullScreenAd showing() const { return _show.kind; }
  float showingSeconds() const { return _show.elapsed; }
  bool rewardGranted() const { return _show.granted; }
  // The interstitial's close button shows once its wait is over.
  bool closeAvailable() const;
  float rewardedSecondsLeft() const;
  bool bannerVisible() const;
  const std::map<std::string, BannerState>& banners() const { return _banners; }
  int loadRequests() const { return _loadRequests; }

  // Runs one frame of the SDK: pending initialisation, load timers, the ad on screen.
  void Tick(float unscaledDelta);

 private:
  enum class UnitPhase { Idle, Loading, Ready };
  struct Unit {
    UnitPhase phase = UnitPhase::Idle;
    float remaining = 0;
  };
  struct Showing {
    FullScreenAd kind = FullScreenAd::None;
    std::string unit;
    bool opening = false;  // shown on the next frame
    bool granted = false;
    float elapsed = 0;
  };
  struct DisplayFailure {
    FullScreenAd kind;
    std::string unit;
    AdErrorInfo error;
  };

  friend class engine::Context;
  AdMediation();
  void ResetState();
  void Load(FullScreenAd kind, const std::string& unit);
  bool IsReady(FullScreenAd kind, const std::string& unit) const;
  void Show(FullScreenAd kind, const std::string& unit);
  void Open();
  void Grant();
  void Hide();
  bool Fills();
  FullScreenAdEvents& EventsOf(FullScreenAd kind) { return kind == FullScreenAd::Rewarded ? Rewarded : Interstitial; }
  static std::string Key(FullScreenAd kind, const std::string& unit);

  SecretString _sdkKey;
  bool _initialized = false;
  bool _initPending = false;
  float _fillRate = 1;
  float _loadDelay = 1;
  float _interCloseAfter = 3;
  float _rewardedSeconds = 5;
  std::uint32_t _random = 0x9e3779b9u;
  std::map<std::string, Unit> _units;
  std::map<std::string, BannerState> _banners;
  std::vector<DisplayFailure> _displayFailures;
  Showing _show;
  int _loadRequests = 0;
};

}  // namespace sdk
