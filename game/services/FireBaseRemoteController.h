// Fetches the two remotely configured advertising settings once per run, at start-up, and writes
// them into the saved record's GameConfig. Both service answers continue on the main thread; the
// record reaches storage with the application controller's next save.
#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/remoteconfig/RemoteConfigService.h"

class FireBaseRemoteController : public engine::Behaviour {
 public:
  // The range of "time_watchads" taken, in seconds: from no pause up to a day. A value outside it
  // is refused like one that does not convert.
  static constexpr long long MIN_TIME_WATCHADS = 0;
  static constexpr long long MAX_TIME_WATCHADS = 86400;

  sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;
  bool isFirebaseInitialized = false;

  void Start() override;
  void InitializeFirebase();
  sdk::ServiceTask<bool> FetchDataAsync();
  void FetchComplete(const sdk::ServiceTask<bool>& fetchTask);
};
