/*
 * Simulates an ad network with timers and a small state machine. InitializeSdk, Load and Show only
 * record a request; Tick turns requests into events, in the order initialisation, load results,
 * display failures, then the ad on screen. A unit goes from Idle through Loading to Ready, and
 * back to Idle when it is shown or gets no fill. One full-screen ad at a time lives in _show, and
 * Open, Grant and Hide carry it forward. Finish and Close raise their events at once, inside the
 * caller.
 */
#include "sdk/ads/AdMediation.h"

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdCards.h"
#include "sdk/config/ServicesConfig.h"

namespace sdk {
namespace {
// Frame steps add up with rounding; a timer this close to its end counts as done.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

AdMediation::AdMediation() { ResetState(); }

void AdMediation::Install() {
  engine::Engine::InstallModule("ads", [] {
    Get().ResetState();  // joining takes the fill rate and delays of the services config now installed
    engine::Engine::AddPhase(engine::Phase::Input, [] { Get().Tick(engine::Time::unscaledDeltaTime()); });
  });
}

AdMediation& AdMediation::Get() { return engine::Context::Get<AdMediation>(); }

// Event handlers, the SDK key, banners and queued failures are all dropped, so anything registered
// before the module's install callback runs is lost.
void AdMediation::ResetState() {
  OnSdkInitializedEvent.Clear();
  Interstitial = {};
  Rewarded = {};
  _sdkKey = {};
  _initialized = _initPending = false;
  const AdSettings& settings = ServicesConfig::Current().ads;
  _fillRate = settings.fillRate;
  _loadDelay = settings.loadDelaySeconds;
  _interCloseAfter = settings.interstitialCloseAfterSeconds;
  _rewardedSeconds = settings.rewardedSeconds;
  // The seed must not be zero, because shifting and xoring zero gives zero again. Being fixed, it
  // repeats the same sequence of fills after each reset.
  _random = 0x9e3779b9u;
  _units.clear();
  _banners.clear();
  _displayFailures.clear();
  _show = {};
  _loadRequests = 0;
}

// The prefix keeps an interstitial and a rewarded ad with the same unit id apart; Tick splits the
// key again to recover both parts.
std::string AdMediation::Key(FullScreenAd kind, const std::string& unit) {
  return (kind == FullScreenAd::Rewarded ? "rewarded/" : "interstitial/") + unit;
}

void AdMediation::InitializeSdk(const std::vector<std::string>&) {
  if (_initialized || _initPending) return;
  if (_sdkKey.empty()) engine::Debug::LogWarning("ads: initialising without an SDK key");
  _initPending = true;
}

void AdMediation::SetFillRate(float rate) { _fillRate = rate < 0 ? 0 : rate > 1 ? 1 : rate; }

// A private generator, so that ad fills never move the game's own random sequence.
bool AdMediation::Fills() {
  // Rates of 0 and 1 are decided without a draw, so they leave the sequence where it was.
  if (_fillRate >= 1) return true;
  if (_fillRate <= 0) return false;
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // The upper 24 bits fit a float exactly, giving a value from 0 to just below 1. At a rate of
  // 0.25, a draw of 4194304 gives exactly 0.25 and does not fill.
  return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24) < _fillRate;
}

void AdMediation::Load(FullScreenAd kind, const std::string& unit) {
  _loadRequests++;
  Unit& u = _units[Key(kind, unit)];
  // A unit already loading or ready keeps its state and timer, so a repeated request is counted
  // but brings no second event.
  if (u.phase != UnitPhase::Idle) return;
  u.phase = UnitPhase::Loading;
  u.remaining = _loadDelay;
}

bool AdMediation::IsReady(FullScreenAd kind, const std::string& unit) const {
  auto it = _units.find(Key(kind, unit));
  return it != _units.end() && it->second.phase == UnitPhase::Ready;
}

void AdMediation::Show(FullScreenAd kind, const std::string& unit) {
  if (_show.kind != FullScreenAd::None) {
    _displayFailures.push_back({kind, unit, {ErrorAlreadyShowing, "another ad is showing"}});
    return;
  }
  auto it = _units.find(Key(kind, unit));
  if (it == _units.end() || it->second.phase != UnitPhase::Ready) {
    _displayFailures.push_back({kind, unit, {ErrorNotReady, "the ad is not ready"}});
    return;
  }
  // Showing uses up the ad, so the unit needs a new Load before it can be shown again.
  it->second.phase = UnitPhase::Idle;
  _show = {kind, unit, true, false, 0};
}

// Reached from Tick, or from Finish and Close when the ad ends before its opening frame, so that
// the displayed event still comes before the hidden one.
void AdMediation::Open() {
  _show.opening = false;
  FullScreenAd kind = _show.kind;
  std::string unit = _show.unit;
  EventsOf(kind).OnAdDisplayedEvent.Raise(unit, AdInfo{unit});
  engine::Engine::Pause(true, engine::PauseReason::Ad);
}

void AdMediation::Grant() {
  // Set before the event, since Tick and Finish both test it to pay only once.
  _show.granted = true;
  std::string unit = _show.unit;
  Rewarded.OnAdReceivedRewardEvent.Raise(unit, AdReward{}, AdInfo{unit});
}

void AdMediation::Hide() {
  FullScreenAd kind = _show.kind;
  std::string unit = _show.unit;
  // Emptied before the event so that a hidden handler can show another ad; Show refuses while a
  // kind is set. The copies above keep the values the event needs.
  _show = {};
  EventsOf(kind).OnAdHiddenEvent.Raise(unit, AdInfo{unit});
  engine::Engine::Pause(false, engine::PauseReason::Ad);
}

bool AdMediation::Finish() {
  if (_show.kind == FullScreenAd::None) return false;
  if (_show.opening) Open();
  if (_show.kind == FullScreenAd::Rewarded && !_show.granted) Grant();
  Hide();
  return true;
}

// Skips Grant, but a reward already granted by Tick stands. The interstitial's wait is not checked
// here; AdCards enforces it by hiding the button.
bool AdMediation::Close() {
  if (_show.kind == FullScreenAd::None) return false;
  if (_show.opening) Open();
  Hide();
  return true;
}

bool AdMediation::closeAvailable() const {
  if (_show.kind == FullScreenAd::Interstitial)
    return !_show.opening && _show.elapsed >= _interCloseAfter - kTimeTolerance;
  return _show.kind == FullScreenAd::Rewarded;
}

float AdMediation::rewardedSecondsLeft() const {
  if (_show.kind != FullScreenAd::Rewarded) return 0;
  float left = _rewardedSeconds - _show.elapsed;
  return left > 0 ? left : 0;
}

void AdMediation::CreateBanner(const std::string& unit, BannerPosition position) {
  // Creating an existing unit again moves and hides it but keeps its colour and extra parameters.
  BannerState& b = _banners[unit];
  b.Position = position;
  b.Visible = false;
}

void AdMediation::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  if (auto it = _banners.find(unit); it != _banners.end()) it->second.ExtraParameters[key] = value;
}

void AdMediation::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
  if (auto it = _banners.find(unit); it != _banners.end()) it->second.Background = color;
}

void AdMediation::ShowBanner(const std::string& unit) {
  auto it = _banners.find(unit);
  if (it == _banners.end()) {
    engine::Debug::LogWarning("ads: ShowBanner before the banner was created");
    return;
  }
  it->second.Visible = true;
}

void AdMediation::HideBanner(const std::string& unit) {
  if (auto it = _banners.find(unit); it != _banners.end()) it->second.Visible = false;
}

bool AdMediation::bannerVisible() const {
  for (auto& [unit, b] : _banners)
    if (b.Visible) return true;
  return false;
}

void AdMediation::Tick(float dt) {
  if (_initPending) {
    _initPending = false;
    _initialized = true;
    OnSdkInitializedEvent.Raise(SdkConfiguration{});
  }
  // Finished loads are gathered first: their handlers may start new loads.
  struct Finished {
    FullScreenAd kind;
    std::string unit;
    bool filled;
  };
  std::vector<Finished> finished;
  for (auto& [key, u] : _units) {
    if (u.phase != UnitPhase::Loading) continue;
    u.remaining -= dt;
    if (u.remaining > kTimeTolerance) continue;
    bool filled = Fills();
    u.phase = filled ? UnitPhase::Ready : UnitPhase::Idle;
    // Undoes Key by cutting at the first slash, so "rewarded/a/b" gives the unit "a/b".
    FullScreenAd kind = key.rfind("rewarded/", 0) == 0 ? FullScreenAd::Rewarded : FullScreenAd::Interstitial;
    finished.push_back({kind, key.substr(key.find('/') + 1), filled});
  }
  // Phases are already settled here, so a handler sees the right readiness and can call Load again
  // after a failed fill.
  for (auto& f : finished) {
    if (f.filled)
      EventsOf(f.kind).OnAdLoadedEvent.Raise(f.unit, AdInfo{f.unit});
    else
      EventsOf(f.kind).OnAdLoadFailedEvent.Raise(f.unit, AdErrorInfo{ErrorNoFill, "no fill"});
  }
  // Taken out of the member first, so a failure queued by one of these handlers waits for the next
  // Tick instead of changing the list being walked.
  auto failures = std::move(_displayFailures);
  _displayFailures.clear();
  for (auto& f : failures) EventsOf(f.kind).OnAdDisplayFailedEvent.Raise(f.unit, f.error, AdInfo{f.unit});

  if (_show.kind == FullScreenAd::None) return;
  if (_show.opening) {
    Open();
    // The opening frame adds no time, so elapsed starts counting on the following Tick.
    return;
  }
  _show.elapsed += dt;
  if (_show.kind == FullScreenAd::Rewarded && !_show.granted && _show.elapsed >= _rewardedSeconds - kTimeTolerance)
    Grant();
}

}  // namespace sdk
