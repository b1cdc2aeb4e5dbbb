#include "engine/core/Worker.h"

#include "engine/core/Time.h"

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <vector>

namespace engine {

namespace {
// The workers with a thread, made and stopped on the main thread only. Never destroyed, so it is
// still there for StopAll however late that comes.
std::vector<Worker*>& Running() {
  static auto* workers = new std::vector<Worker*>;
  return *workers;
}
}  // namespace

// What the thread and the owner share; the thread keeps it alive, so an abandoned thread touches
// nothing the owner has freed.
struct Worker::Shared {
  std::mutex mutex;
  std::condition_variable wake, answered;
  Step job;                               // handed over, not yet taken by the thread
  std::uint64_t asked = 0, finished = 0;  // tickets of the newest job and of the newest finished one
  bool stopping = false, ended = false;
};

Worker::Mode Worker::PlatformMode() {
#ifdef __EMSCRIPTEN__
  return Mode::Slices;
#else
  return Mode::Thread;
#endif
}

Worker::Worker(Mode mode, double threadSliceSeconds) : _mode(mode), _threadSlice(threadSliceSeconds) {}

Worker::~Worker() { Stop(std::numeric_limits<double>::infinity()); }

void Worker::Start(Step step) {
  if (_mode == Mode::Slices) {
    _sliced = std::move(step);
    Application::WakeWithin(0);  // the frames work it off
    return;
  }
  if (!_shared) {
    _shared = std::make_shared<Shared>();
    _thread = std::thread(Run, _shared, _threadSlice);
    Running().push_back(this);
  }
  {
    std::lock_guard lock(_shared->mutex);
    _shared->job = std::move(step);
    ++_shared->asked;
  }
  _shared->wake.notify_all();
}

void Worker::Slice(double seconds) {
  if (_mode == Mode::Slices && _sliced && _sliced(seconds)) _sliced = nullptr;
  if (_sliced) Application::WakeWithin(0);
}

void Worker::Await(double seconds) {
  if (_mode == Mode::Slices) {
    Slice(seconds);
    return;
  }
  if (!_shared) return;
  std::unique_lock lock(_shared->mutex);
  _shared->answered.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return _shared->finished == _shared->asked; });
}

bool Worker::Stop(double seconds) {
  _sliced = nullptr;
  if (!_shared) return true;
  bool ended = false;
  {
    std::unique_lock lock(_shared->mutex);
    _shared->stopping = true;
    _shared->job = nullptr;
    _shared->wake.notify_all();
    if (seconds == std::numeric_limits<double>::infinity())
      _shared->answered.wait(lock, [&] { return _shared->ended; });
    else
      _shared->answered.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return _shared->ended; });
    ended = _shared->ended;
  }
  if (ended)
    _thread.join();
  else
    _thread.detach();
  _shared.reset();
  std::erase(Running(), this);
  return ended;
}

void Worker::StopAll(double seconds) {
  std::vector<Worker*> running = Running();
  for (Worker* worker : running) worker->Stop(seconds);
}

// Takes the newest job and runs it slice by slice, so that a newer job or a stop cuts it off.
void Worker::Run(std::shared_ptr<Shared> shared, double sliceSeconds) {
  std::unique_lock lock(shared->mutex);
  while (true) {
    shared->wake.wait(lock, [&] { return shared->stopping || shared->job; });
    if (shared->stopping) break;
    Step step = std::move(shared->job);
    shared->job = nullptr;
    const std::uint64_t ticket = shared->asked;
    lock.unlock();
    bool finished = false, replaced = false;
    while (!finished && !replaced) {
      finished = step(sliceSeconds);
      std::lock_guard check(shared->mutex);
      replaced = shared->stopping || shared->asked != ticket;
    }
    step = nullptr;  // the job's captures go before its answer is announced
    lock.lock();
    if (finished && shared->asked == ticket) {
      shared->finished = ticket;
      shared->answered.notify_all();
      Application::WakeFromAnyThread();  // the frames poll for the answer
    }
  }
  shared->ended = true;
  shared->answered.notify_all();
}

}  // namespace engine
