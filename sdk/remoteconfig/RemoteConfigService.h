// Stand-in for the remote-configuration service. The dependency check answers on a later frame;
// a fetch reads the source (a JSON file or an http(s) address) on a worker thread, which leaves its
// result in a slot of its own; the start of a frame picks it up and answers through the frame's
// queue; activation makes the fetched values the ones GetValue reads. Values set with SetValue
// (the driver's `remote`) join every fetch that succeeds. No frame and no shutdown waits on the
// worker for longer than a bounded time: a source that hangs cannot hang the game.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Worker.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/HttpClient.h"
#include "sdk/remoteconfig/RemoteDocument.h"
#include "sdk/remoteconfig/ServiceTask.h"

namespace engine {
class Context;
}  // namespace engine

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
  std::string LastFetchError;  // why the last fetch failed
  std::int64_t FetchTime = 0;  // seconds since 1970 of the last successful fetch
};

class RemoteConfigService {
 public:
  static RemoteConfigService& Get();
  // Joins the frame: fetched answers are collected at the start of every frame (the services' boot calls it).
  static void Install();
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
  // When on (under the driver), a frame that starts while a fetch is in flight first waits for
  // it, at most DRIVER_WAIT_SECONDS of real time for the whole fetch: a file source or a source
  // that answers within that time always answers on the frame after the fetch began, so the
  // driver's runs repeat exactly; a slower one answers on the first frame after it has answered.
  void SetWaitForFetches(bool wait) { _waitForFetches = wait; }
  bool fetchInFlight() const { return _inFlight; }

  // The longest a driver's frame run waits for one fetch, in seconds of real time.
  static constexpr double DRIVER_WAIT_SECONDS = 0.5;
  // The longest the end of the run (or an engine reset) waits for a cancelled worker before
  // leaving it behind; the worker touches nothing but its own slot, so it may finish later.
  static constexpr double STOP_WAIT_SECONDS = 1.5;

 private:
  // What one worker shares with the main thread: its result and the cancel flag.
  struct Flight {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    RemoteDocument document;
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point waitUntil;
  };

  friend class engine::Context;
  RemoteConfigService();
  void StopWorker();
  void StartWorker();
  // Start of a frame: hands a finished worker's result to the frame's queue.
  void Collect();
  void Deliver(std::uint64_t generation, RemoteDocument document);
  float timeout() const;

  std::optional<std::string> _sourceOverride;
  std::optional<float> _timeoutOverride;
  std::map<std::string, std::string> _overrides, _fetched, _active;
  ConfigInfo _info;
  DependencyStatus _dependencyAnswer = DependencyStatus::Available;
  std::shared_ptr<HttpClient> _http;
  std::vector<ServiceTask<bool>> _fetchTasks;
  engine::Worker _worker;
  std::shared_ptr<Flight> _flight;
  std::uint64_t _generation = 1;
  bool _inFlight = false;
  bool _waitForFetches = false;
  int _fetchCount = 0;
};

}  // namespace sdk
