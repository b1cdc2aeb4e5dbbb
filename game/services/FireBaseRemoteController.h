// Fetches the two remotely configured advertising settings once per run, at start-up, and writes
// them into the saved record's GameConfig. Both service answers continue on the main thread; the
// record reaches storage with the application controller's next save.
#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/remoteconfig/RemoteConfigService.h"

class FireBaseRemoteController : public engine::Behaviour {
 public:
  sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;
  bool isFirebaseInitialized = false;

  void Start() override;
  void InitializeFirebase();
  sdk::ServiceTask<bool> FetchDataAsync();
  void FetchComplete(const sdk::ServiceTask<bool>& fetchTask);
};
