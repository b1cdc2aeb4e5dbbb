#include "sdk/remoteconfig/RemoteConfigService.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/remoteconfig/RemoteSource.h"
#if defined(__EMSCRIPTEN__)
#include "sdk/remoteconfig/FetchHttpClient.h"
#endif

namespace sdk {

RemoteConfigService::RemoteConfigService() = default;

void RemoteConfigService::Install() {
  engine::Engine::InstallModule("remote-config", [] { MainThread::AddBeforeDrain([] { Get().Collect(); }); });
}

RemoteConfigService::~RemoteConfigService() { StopWorker(); }

RemoteConfigService& RemoteConfigService::Get() { return engine::Context::Get<RemoteConfigService>(); }

// Cancels the worker and waits a bounded time for it; one that is still blocked (a resolver or a
// read that ignores the cancel) is left to finish on its own: it holds its slot alive and reaches
// nothing else, and its answer is never collected.
void RemoteConfigService::StopWorker() {
  if (_flight) _flight->cancel.store(true);
  _worker.Stop(STOP_WAIT_SECONDS);
  _flight.reset();
  _inFlight = false;
}

void RemoteConfigService::Collect() {
  std::shared_ptr<Flight> flight = _flight;
  if (!flight) return;
  _worker.Slice(0);  // the browser build reads a packaged file here, on the frame
  std::unique_lock lock(flight->mutex);
  if (_waitForFetches) flight->answered.wait_until(lock, flight->waitUntil, [&] { return flight->done; });
  if (!flight->done) return;
  RemoteDocument document = std::move(flight->document);
  lock.unlock();
  _flight.reset();
  MainThread::Post([this, generation = _generation, document = std::move(document)]() mutable {
    Deliver(generation, std::move(document));
  });
}

std::string RemoteConfigService::source() const {
  return _sourceOverride ? *_sourceOverride : ServicesConfig::Current().remoteConfig.source;
}

float RemoteConfigService::timeout() const {
  float t = _timeoutOverride ? *_timeoutOverride : ServicesConfig::Current().remoteConfig.timeoutSeconds;
  return std::clamp(t, 0.1f, 10.0f);
}

ServiceTask<DependencyStatus> RemoteConfigService::CheckAndFixDependenciesAsync() {
  ServiceTask<DependencyStatus> task;
  DependencyStatus answer = _dependencyAnswer;
  std::uint64_t generation = _generation;
  MainThread::Post([this, task, answer, generation] {
    if (generation == _generation) task.Complete(answer);
  });
  return task;
}

ServiceTask<bool> RemoteConfigService::FetchAsync(std::int64_t) {
  ServiceTask<bool> task;
  _fetchTasks.push_back(task);
  _info.LastFetchStatus = LastFetchStatus::Pending;
  if (!_inFlight) StartWorker();
  return task;
}

void RemoteConfigService::StartWorker() {
  StopWorker();
  _fetchCount++;
  _inFlight = true;
  _flight = std::make_shared<Flight>();
  _flight->waitUntil =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(DRIVER_WAIT_SECONDS));
  std::shared_ptr<HttpClient> http = _http;
  std::string from = source();
  if (!http && RemoteSource::IsWebAddress(from)) http = HttpClient::Default();
  // The worker owns copies of everything it reads and writes only into its flight.
  auto work = [flight = _flight, from, seconds = timeout(), http] {
    RemoteDocument document;
    if (from.empty())
      document.ok = true;
    else
      document = RemoteSource::Load(from, seconds, flight->cancel, http.get());
    std::lock_guard lock(flight->mutex);
    flight->document = std::move(document);
    flight->done = true;
    flight->answered.notify_all();
  };
  // No source: the answer is known now and the next frame's check delivers it, as it would a
  // worker's; no thread is started for it.
  if (from.empty()) return work();
#if defined(__EMSCRIPTEN__)
  // The browser build has no threads: an address is fetched by the page (its answer lands between
  // frames), a packaged file is read by the frame's check; either way that check delivers it.
  if (!_http && RemoteSource::IsWebAddress(from)) {
    std::shared_ptr<const std::atomic<bool>> cancelled(_flight, &_flight->cancel);
    FetchHttpClient::Start(from, timeout(), std::move(cancelled), [flight = _flight](HttpResponse reply) {
      flight->document = RemoteSource::FromReply(reply);
      flight->done = true;
    });
    return;
  }
#endif
  _worker.Start([work = std::move(work)](double) {
    work();
    return true;
  });
}

void RemoteConfigService::Deliver(std::uint64_t generation, RemoteDocument document) {
  if (generation != _generation) return;
  _inFlight = false;
  if (document.ok) {
    _fetched = std::move(document.values);
    for (auto& [key, text] : _overrides) _fetched[key] = text;
    _info.LastFetchStatus = LastFetchStatus::Success;
    _info.LastFetchError.clear();
    _info.FetchTime = WallClock::NowSeconds();
  } else {
    _info.LastFetchStatus = LastFetchStatus::Failure;
    _info.LastFetchError = document.error;
    engine::Debug::LogWarning("remote config: fetch failed: " + document.error);
  }
  auto tasks = std::move(_fetchTasks);
  _fetchTasks.clear();
  for (auto& task : tasks) task.Complete(document.ok);
}

ServiceTask<bool> RemoteConfigService::ActivateAsync() {
  ServiceTask<bool> task;
  bool changed = _active != _fetched;
  _active = _fetched;
  task.Complete(changed);
  return task;
}

ConfigValue RemoteConfigService::GetValue(const std::string& key) const {
  auto it = _active.find(key);
  return it == _active.end() ? ConfigValue() : ConfigValue(it->second);
}

}  // namespace sdk
