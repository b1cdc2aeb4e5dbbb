// Stand-in for the remote-configuration service. The dependency check answers on a later frame;
// a fetch reads the source (a JSON file or an http(s) address) on a worker thread and its result
// reaches the main thread through the frame's queue; activation makes the fetched values the ones
// GetValue reads. Values set with SetValue (the driver's `remote`) join every fetch that succeeds.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/HttpClient.h"
#include "sdk/remoteconfig/RemoteDocument.h"
#include "sdk/remoteconfig/ServiceTask.h"

namespace sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

enum class LastFetchStatus { Success, Failure, Pending };

struct ConfigInfo {
  sdk::LastFetchStatus LastFetchStatus = LastFetchStatus::Pending;
  std::string LastFetchError;     // why the last fetch failed
  std::int64_t FetchTime = 0;     // seconds since 1970 of the last successful fetch
};

class RemoteConfigService {
 public:
  static RemoteConfigService& Get();
  ~RemoteConfigService();

  ServiceTask<DependencyStatus> CheckAndFixDependenciesAsync();
  // Values always come from the source: the stand-in keeps no cache, whatever the expiration.
  ServiceTask<bool> FetchAsync(std::int64_t cacheExpirationSeconds = 0);
  ServiceTask<bool> ActivateAsync();
  const ConfigInfo& Info() const { return _info; }
  ConfigValue GetValue(const std::string& key) const;

  // Stand-in controls.
  void SetSource(std::string source) { _sourceOverride = std::move(source); }
  std::string source() const;
  void SetValue(const std::string& key, const std::string& text) { _overrides[key] = text; }
  void SetDependencyAnswer(DependencyStatus status) { _dependencyAnswer = status; }
  void SetHttpClient(std::shared_ptr<HttpClient> client) { _http = std::move(client); }
  void SetTimeout(float seconds) { _timeoutOverride = seconds; }
  int fetchCount() const { return _fetchCount; }
  // When on, each frame first waits for a fetch in flight (at most its timeout), so that a fetch
  // always answers on the frame after it began: the driver's runs repeat exactly.
  void SetWaitForFetches(bool wait) { _waitForFetches = wait; }
  bool fetchInFlight() const { return _inFlight; }

 private:
  RemoteConfigService();
  void ResetState();
  void StopWorker();
  void StartWorker();
  void Deliver(std::uint64_t generation, RemoteDocument document);
  float timeout() const;

  std::optional<std::string> _sourceOverride;
  std::optional<float> _timeoutOverride;
  std::map<std::string, std::string> _overrides, _fetched, _active;
  ConfigInfo _info;
  DependencyStatus _dependencyAnswer = DependencyStatus::Available;
  std::shared_ptr<HttpClient> _http;
  std::vector<ServiceTask<bool>> _fetchTasks;
  std::thread _worker;
  std::shared_ptr<std::atomic<bool>> _cancel;
  std::uint64_t _generation = 1;
  bool _inFlight = false;
  bool _waitForFetches = false;
  int _fetchCount = 0;
};

}  // namespace sdk
