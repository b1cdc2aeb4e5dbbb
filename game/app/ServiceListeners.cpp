/*
 * Connects game events to sound, vibration, analytics, ads and the application's own actions.
 * Install registers the handlers in four groups, and from then on control enters only through
 * events. Handlers that need a service component look it up in GameController's static references
 * when the event arrives, so registering does not depend on the tree being there, and an event
 * without its service is passed over.
 */
#include "game/app/ServiceListeners.h"

#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/services/OpenLink.h"
#include "game/app/GameController.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AudioController.h"
#include "game/services/MaxModule.h"
#include "game/services/PourSound.h"
#include "game/state/Preference.h"
#include "game/ui/DATA_RESOURCES.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/social/SocialAppEvents.h"

namespace {

using Sounds = DATA_RESOURCES::AUDIO;

// Takes a plain function pointer, so handlers cannot capture anything and must reach their
// services through statics. The event type has to be written out for a lambda, because it cannot
// be deduced from one.
template <class Event>
void On(void (*handler)(const Event&)) {
  GameEvents::ListenForTheRun<Event>(handler);
}

void Play(const char* path) {
  if (::AudioController* audio = GameController::AudioController) audio->PlayOneShot(path);
}

void Vibrate() {
  if (::AudioController* audio = GameController::AudioController) audio->PlayVibrate();
}

void Log(const std::string& name) {
  if (::AnalyticsController* analytics = GameController::AnalyticsController) analytics->LogEvent(name);
}

// Start and win events are logged for the first ten levels, then every fifth.
bool LogsLevel(int level) { return level < 10 || level % 5 == 0; }

// An interstitial shortly after play resumes, while the remote settings allow it.
engine::Routine ShowAdOnResume() {
  co_await engine::WaitForSeconds{0.05f};
  // The setting and the ads controller are read after the wait, so a change during it still
  // counts.
  if (Preference::Instance()->DataGame.GameConfig.ShowAdResumeGame && GameController::AdsController)
    GameController::AdsController->ShowInterstitial();
}

// Back in play after a pause: an interstitial from level 8 on, unless one has just been shown
// (the pause was its own) or a daily, replayed or shared board is on: none interrupts those.
void ResumePlay(const PlayPaused& pause) {
  ::AdsController* ads = GameController::AdsController;
  // Only the return to play matters; the start of a pause is ignored.
  if (!ads || pause.paused) return;
  // The mark is cleared here too, so an ad shown during a side board does not hold back the one
  // due after a later pause.
  if (pause.sideBoard) {
    ads->IsShowInter = false;
    return;
  }
  // A set mark uses up this one return: it is cleared without an ad, and the next return from
  // level 8 on can show one.
  if (!ads->IsShowInter) {
    if (pause.level >= 8) ads->StartCoroutine(ShowAdOnResume());
  } else {
    ads->IsShowInter = false;
  }
}

}  // namespace

// LevelStarted has a handler in the sound, analytics and ad groups, so a change to that event
// touches all three.
void ServiceListeners::Install() {
  ListenSounds();
  ListenAnalytics();
  ListenAds();
  ListenApplication();
}

// What is heard and felt.
void ServiceListeners::ListenSounds() {
  On<ButtonPressed>([](const ButtonPressed&) { Play(Sounds::EFFECT_CLICK); });
  // PutBack alone gets the incorrect sound; every other result gets the correct one.
  On<BottleTapped>([](const BottleTapped& tap) {
    Play(tap.result == BottleTapped::Result::PutBack ? Sounds::EFFECT_INCORRECT : Sounds::EFFECT_CORRECT);
  });
  // Needs both the audio controller and its PourSound; if either is absent the event is dropped.
  On<StreamFlowed>([](const StreamFlowed& flow) {
    if (::AudioController* audio = GameController::AudioController; audio && audio->PourSound)
      audio->PourSound->Flow(flow.stream, flow.flowing, flow.fill);
  });
  On<BottleCompleted>([](const BottleCompleted&) {
    Play(Sounds::EFFECT_TING);
    Vibrate();
  });
  // Sound is stopped only when the new level cut pours short; any other start lets playing effects
  // ring out.
  On<LevelStarted>([](const LevelStarted& start) {
    if (start.poursCut && GameController::AudioController) GameController::AudioController->StopSound();
  });
  On<WinCelebrated>([](const WinCelebrated&) { Play(Sounds::EFFECT_TADA); });
  On<CoinsFlew>([](const CoinsFlew&) { Play(Sounds::EFFECT_COIN_FLY); });
  On<SpinStepped>([](const SpinStepped&) { Play(Sounds::EFFECT_COIN_BONUS); });
  On<PrizeGranted>([](const PrizeGranted&) {
    Play(Sounds::EFFECT_TING);
    Vibrate();
  });
}

// What is counted.
void ServiceListeners::ListenAnalytics() {
  On<PlayerAction>([](const PlayerAction& action) {
    ::AnalyticsController* analytics = GameController::AnalyticsController;
    if (!analytics) return;
    // Without a parameter name, the value is dropped and the bare event is logged.
    if (action.param.empty())
      analytics->LogEvent(std::string(action.name));
    else
      analytics->LogEvent(std::string(action.name), std::string(action.param), action.value);
  });
  On<LevelStarted>([](const LevelStarted& start) {
    // Levels count from 0 and event names from 1: level 0 logs start_game_1 and level 10 logs
    // start_game_11, while 11 to 14 log nothing. Side boards are left out, since their starts are
    // not steps through the levels.
    if (LogsLevel(start.level) && !start.sideBoard) Log("start_game_" + std::to_string(start.level + 1));
  });
  On<LevelWon>([](const LevelWon& win) {
    if (LogsLevel(win.level) && !win.sideBoard) Log("win_game_" + std::to_string(win.level + 1));
  });
  On<AdShown>([](const AdShown& ad) {
    ::AnalyticsController* analytics = GameController::AnalyticsController;
    if (!analytics) return;
    if (ad.rewarded)
      analytics->LogRewardEvent();
    else
      analytics->LogInterEvent();
  });
  // Both backends are switched together so that one choice covers them. They are reached directly,
  // so the choice takes effect even without an AnalyticsController.
  On<AnalyticsSwitched>([](const AnalyticsSwitched& choice) {
    sdk::AnalyticsBackend::Get().SetCollecting(choice.on);
    sdk::SocialAppEvents::Get().SetCollecting(choice.on);
  });
}

// What is shown between and around the boards.
void ServiceListeners::ListenAds() {
  // Asked for at every level start, side boards included.
  On<LevelStarted>([](const LevelStarted&) {
    if (GameController::AdsController && GameController::AdsController->MaxModule)
      GameController::AdsController->MaxModule->ShowBanner();
  });
  On<AdBreak>([](const AdBreak&) {
    if (GameController::AdsController) GameController::AdsController->ShowInterstitial();
  });
  // The reward callback travels with the request. This handler never calls it itself, so without
  // an ads controller it grants nothing.
  On<RewardAsked>([](const RewardAsked& ask) {
    if (GameController::AdsController) GameController::AdsController->ShowRewarded(ask.onReward);
  });
  On<PlayPaused>(ResumePlay);
}

// What the application itself answers: the store page and the in-app review.
void ServiceListeners::ListenApplication() {
  // LinkGame and ReviewGame belong to the controller object, so it is looked up first; with none
  // found, the request is dropped.
  On<RateAsked>([](const RateAsked&) {
    if (::GameController* game = GameController::Instance()) engine::OpenLink::Open(game->LinkGame());
  });
  On<ReviewAsked>([](const ReviewAsked&) {
    if (::GameController* game = GameController::Instance()) game->ReviewGame();
  });
}
