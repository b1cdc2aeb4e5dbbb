/*
 * Carries remote advertising settings from the configuration service into the saved record. Start
 * checks the service's dependencies, a good answer starts the fetch, and the fetch's continuation
 * validates and writes the values. The continuations hold a checked reference, so an answer that
 * comes after the controller is destroyed is ignored.
 */
#include "game/services/FireBaseRemoteController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/state/Preference.h"

namespace {
sdk::RemoteConfigService& Service() { return sdk::RemoteConfigService::Get(); }
}  // namespace

void FireBaseRemoteController::Start() {
  engine::Ref<FireBaseRemoteController> self(this);
  Service().CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      [self](const sdk::ServiceTask<sdk::DependencyStatus>& task) {
        FireBaseRemoteController* c = self.get();
        if (!c) return;
        // Stored before the test, so the field also shows why initialisation did not go ahead.
        c->dependencyStatus = task.Result();
        if (c->dependencyStatus != sdk::DependencyStatus::Available) return;
        c->isFirebaseInitialized = true;
        c->FetchDataAsync();
      });
}

void FireBaseRemoteController::InitializeFirebase() {
  isFirebaseInitialized = true;
  FetchDataAsync();
}

sdk::ServiceTask<bool> FireBaseRemoteController::FetchDataAsync() {
  sdk::ServiceTask<bool> fetch = Service().FetchAsync(0);
  engine::Ref<FireBaseRemoteController> self(this);
  fetch.ContinueWithOnMainThread([self](const sdk::ServiceTask<bool>& task) {
    if (FireBaseRemoteController* c = self.get()) c->FetchComplete(task);
  });
  // The caller gets the fetch itself, not its continuation, so a finished task does not prove that
  // the settings have been written.
  return fetch;
}

// Each value is written only when it converts and lies in its range; the update ends at the first
// one that does not, with one warning line (warnings reach the log while info lines are off).
void FireBaseRemoteController::FetchComplete(const sdk::ServiceTask<bool>&) {
  // The outcome comes from the service's own record, not from the task argument; after a failed
  // fetch the present settings stay.
  if (Service().Info().LastFetchStatus != sdk::LastFetchStatus::Success) return;
  Service().ActivateAsync();
  GameConfig& config = Preference::Instance()->DataGame.GameConfig;
  sdk::ConfigValue pauseValue = Service().GetValue("time_watchads");
  auto pause = pauseValue.LongValue();
  if (!pause) {
    engine::Debug::LogWarning("remote config: time_watchads is missing or not a whole number");
    return;
  }
  // Both limits are accepted: 0 and 86400 pass, while -1 and 86401 are refused. The check is made
  // on the whole number, before its conversion to float.
  if (*pause < MIN_TIME_WATCHADS || *pause > MAX_TIME_WATCHADS) {
    engine::Debug::LogWarning("remote config: time_watchads " + std::to_string(*pause) + " is outside " +
                              std::to_string(MIN_TIME_WATCHADS) + " to " + std::to_string(MAX_TIME_WATCHADS) +
                              " seconds; both settings stay");
    return;
  }
  // Takes effect at once, because AdsController reads this field at each check: with a new pause
  // of 60, a counter at 45 has 15 seconds left.
  config.TimeCanWatchAds = static_cast<float>(*pause);
  auto resume = Service().GetValue("ads_resume").BooleanValue();
  // The pause is already written by now, so a bad ads_resume leaves the new pause beside the old
  // resume setting.
  if (!resume) {
    engine::Debug::LogWarning("remote config: ads_resume is missing or not a boolean");
    return;
  }
  config.ShowAdResumeGame = *resume;
}
