#include "sdk/remoteconfig/RemoteConfigService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/remoteconfig/RemoteSource.h"

namespace sdk {

RemoteConfigService::RemoteConfigService() {
  MainThread::Hook();
  MainThread::AddBeforeDrain([this] {
    if (_waitForFetches && _worker.joinable()) _worker.join();
  });
  engine::Engine::OnReset([this] { ResetState(); });
}

RemoteConfigService::~RemoteConfigService() { StopWorker(); }

RemoteConfigService& RemoteConfigService::Get() {
  static RemoteConfigService service;
  return service;
}

void RemoteConfigService::StopWorker() {
  if (_cancel) _cancel->store(true);
  if (_worker.joinable()) _worker.join();
  _inFlight = false;
}

void RemoteConfigService::ResetState() {
  StopWorker();
  _generation++;
  _sourceOverride.reset();
  _timeoutOverride.reset();
  _overrides.clear();
  _fetched.clear();
  _active.clear();
  _info = {};
  _dependencyAnswer = DependencyStatus::Available;
  _http.reset();
  _fetchTasks.clear();
  _fetchCount = 0;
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
  if (_worker.joinable()) _worker.join();
  _fetchCount++;
  _inFlight = true;
  _cancel = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<HttpClient> http = _http;
  std::string from = source();
  if (!http && RemoteSource::IsWebAddress(from)) http = HttpClient::Default();
  // The worker owns copies of everything it reads; its only way back is the main-thread queue.
  auto work = [this, cancel = _cancel, from, seconds = timeout(), http, generation = _generation] {
    RemoteDocument document;
    if (from.empty()) document.ok = true;
    else document = RemoteSource::Load(from, seconds, *cancel, http.get());
    MainThread::Post([this, generation, document = std::move(document)]() mutable {
      Deliver(generation, std::move(document));
    });
  };
#if defined(__EMSCRIPTEN__)
  // The browser build has no threads: the packaged file is read at once, the answer still waits
  // for the next frame.
  work();
#else
  _worker = std::thread(std::move(work));
#endif
}

void RemoteConfigService::Deliver(std::uint64_t generation, RemoteDocument document) {
  if (generation != _generation) return;
  if (_worker.joinable()) _worker.join();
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
