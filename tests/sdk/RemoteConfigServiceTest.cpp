/*
 * Checks the life of a remote config fetch: a worker reads a file or an HTTP address, the answer
 * waits in a queue until a frame drains it on the main thread, and the values become readable only
 * after ActivateAsync. Other tests cover failed sources, values set by the driver, the file size
 * cap, and how long a frame or a reset may wait for the worker. Engine::Reset ends the running
 * service, so tests call RemoteConfigService::Get again afterwards instead of keeping their
 * reference.
 */
#include "sdk/remoteconfig/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/config/MainThread.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/remoteconfig/RemoteSource.h"
#include "tests/sdk/TinyHttpServer.h"

using sdk::LastFetchStatus;
using sdk::RemoteConfigService;
using sdktest::TinyHttpServer;

namespace {

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk::MainThread::Install();
    RemoteConfigService::Install();
    engine::Engine::Reset();
    sdk::ServicesConfig::Install({});
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    dir = ::testing::TempDir() + "remote_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Debug::SetSink({});
  }

  std::string WriteFile(const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
  }

  // Runs frames (with a little real time for the worker) until the fetch has answered.
  bool Fetch(const std::string& source) {
    RemoteConfigService& s = RemoteConfigService::Get();
    s.SetSource(source);
    auto task = s.FetchAsync(0);
    // Sleeps for at least 3000 x 2 ms = 6 s in total before giving up, well beyond the 0.5 s
    // timeout that the silent server case sets.
    for (int i = 0; i < 3000 && !task.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      engine::Engine::Frame(1.0f / 60);
    }
    EXPECT_TRUE(task.IsCompleted()) << "the fetch of " << source << " never answered";
    // Completion is tested first so that Result is not read from a task that never answered.
    return task.IsCompleted() && task.Result();
  }

  // Looks at the activated values only. A missing key and a text that is not an integer both come
  // back as nothing.
  static std::optional<std::int64_t> Long(const std::string& key) {
    return RemoteConfigService::Get().GetValue(key).LongValue();
  }

  std::string dir;
};

TEST_F(RemoteConfigTest, FetchAnswersOnTheMainThreadOnlyWhenTheFrameDrainsTheQueue) {
  std::string path = WriteFile("ok.json", R"({"time_watchads": "30", "ads_resume": "off"})");
  RemoteConfigService& s = RemoteConfigService::Get();
  s.SetSource(path);
  std::thread::id continuedOn;
  bool continued = false;
  s.FetchAsync(0).ContinueWithOnMainThread([&](const sdk::ServiceTask<bool>&) {
    continued = true;
    continuedOn = std::this_thread::get_id();
  });
  // Gives the worker real time to finish reading the file. As no frame runs meanwhile, the answer
  // must stay in the queue and the status must stay Pending.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(continued) << "nothing reaches the game between frames";
  EXPECT_EQ(s.Info().LastFetchStatus, LastFetchStatus::Pending);
  for (int i = 0; i < 1000 && !continued; ++i) {
    engine::Engine::Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(continued);
  EXPECT_EQ(continuedOn, std::this_thread::get_id());
  EXPECT_EQ(s.Info().LastFetchStatus, LastFetchStatus::Success);
  EXPECT_FALSE(Long("time_watchads")) << "fetched values are read only after activation";
  s.ActivateAsync();
  EXPECT_EQ(Long("time_watchads"), 30);
  EXPECT_EQ(s.GetValue("ads_resume").BooleanValue(), false);
  EXPECT_FALSE(s.GetValue("absent").exists());
}

TEST_F(RemoteConfigTest, HttpSourceServesTheValues) {
  // One value is a JSON string and the other a bare JSON boolean; the boolean is kept as the text
  // "true".
  TinyHttpServer server({{"/config", {200, R"({"time_watchads": "60", "ads_resume": true})"}}});
  ASSERT_TRUE(Fetch(server.Address("/config")));
  RemoteConfigService::Get().ActivateAsync();
  EXPECT_EQ(Long("time_watchads"), 60);
  EXPECT_EQ(RemoteConfigService::Get().GetValue("ads_resume").StringValue(), "true");
  EXPECT_EQ(server.requests(), 1);
}

TEST_F(RemoteConfigTest, EveryKindOfBadSourceIsAFailedFetchThatKeepsTheActiveValues) {
  // The 500 reply carries a body that would parse, so the status alone has to fail it. The nested
  // reply is valid JSON, but an object is not accepted as a value.
  TinyHttpServer server({{"/missing", {404, "{}"}},
                         {"/broken", {500, R"({"time_watchads": "1"})"}},
                         {"/array", {200, "[1, 2]"}},
                         {"/text", {200, "time_watchads=1"}},
                         {"/nested", {200, R"({"time_watchads": {"v": 1}})"}},
                         {"/silent", {0, "", true}}});
  ASSERT_TRUE(Fetch(WriteFile("good.json", R"({"time_watchads": "30"})")));
  RemoteConfigService::Get().ActivateAsync();
  // Keeps the silent server's case short, so that it ends as a failed fetch before the helper's
  // loop runs out.
  RemoteConfigService::Get().SetTimeout(0.5f);

  // Local files that are missing or malformed, bad HTTP answers, a port where the connection is
  // expected to be refused, and a scheme that is not supported.
  const std::string sources[] = {
      dir + "/no_such_file.json",  WriteFile("array.json", "[]"), WriteFile("bad.json", "{\"a\": "),
      server.Address("/missing"),  server.Address("/broken"),     server.Address("/array"),
      server.Address("/text"),     server.Address("/nested"),     server.Address("/silent"),
      "http://127.0.0.1:1/config", "ftp://127.0.0.1/config",
  };
  for (const std::string& source : sources) {
    SCOPED_TRACE(source);
    EXPECT_FALSE(Fetch(source));
    EXPECT_EQ(RemoteConfigService::Get().Info().LastFetchStatus, LastFetchStatus::Failure);
    EXPECT_FALSE(RemoteConfigService::Get().Info().LastFetchError.empty());
    // Activating after a failure must not replace the active values with an empty set; the 30 from
    // the good file has to remain.
    RemoteConfigService::Get().ActivateAsync();
    EXPECT_EQ(Long("time_watchads"), 30) << "a failed fetch changes nothing";
  }
}

TEST_F(RemoteConfigTest, DriverValuesJoinASuccessfulFetchOnly) {
  RemoteConfigService& s = RemoteConfigService::Get();
  s.SetValue("time_watchads", "12");
  // The driver's value is not applied on its own: with the fetch failed, there is nothing for the
  // activation to bring in.
  EXPECT_FALSE(Fetch(dir + "/absent.json"));
  s.ActivateAsync();
  EXPECT_FALSE(Long("time_watchads"));
  ASSERT_TRUE(Fetch(WriteFile("base.json", R"({"time_watchads": "30", "other": "x"})")));
  s.ActivateAsync();
  EXPECT_EQ(Long("time_watchads"), 12) << "the driver's value wins over the source";
  EXPECT_EQ(s.GetValue("other").StringValue(), "x");
  ASSERT_TRUE(Fetch("")) << "no source at all: a successful fetch of the driver's values";
  s.ActivateAsync();
  EXPECT_EQ(Long("time_watchads"), 12);
  // A successful fetch replaces the whole set instead of adding to it, so a key from the previous
  // source is gone.
  EXPECT_FALSE(s.GetValue("other").exists());
}

TEST_F(RemoteConfigTest, ResetCancelsAFetchInFlightAndDropsItsAnswer) {
  TinyHttpServer server({{"/silent", {0, "", true}}});
  RemoteConfigService& s = RemoteConfigService::Get();
  s.SetSource(server.Address("/silent"));
  bool answered = false;
  s.FetchAsync(0).ContinueWithOnMainThread([&](const sdk::ServiceTask<bool>&) { answered = true; });
  // Lets the worker get as far as waiting on the silent server, so the reset meets a request in
  // progress.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  auto before = std::chrono::steady_clock::now();
  engine::Engine::Reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3)) << "the worker was not cancelled";
  // An answer still queued from before the reset would be delivered during these frames.
  for (int i = 0; i < 10; ++i) engine::Engine::Frame(1.0f / 60);
  EXPECT_FALSE(answered);
  EXPECT_FALSE(RemoteConfigService::Get().fetchInFlight()) << "the next run's service is a new one";
}

TEST_F(RemoteConfigTest, FileSourcesAreRegularFilesOfAtMostOneMebibyte) {
  std::string fifo = dir + "/fifo.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The JSON around the value takes 9 bytes, 7 before it and 2 after. This file is therefore
  // MaxFileBytes + 9 long and refused, while the next is MaxFileBytes - 10 + 9, one byte under the
  // cap.
  std::string big = WriteFile("big.json", "{\"k\": \"" + std::string(sdk::RemoteSource::MaxFileBytes, 'x') + "\"}");
  std::string fits =
      WriteFile("fits.json", "{\"k\": \"" + std::string(sdk::RemoteSource::MaxFileBytes - 10, 'x') + "\"}");
  struct Case {
    std::string source, mentions;
  };
  // What /dev/stdin refers to depends on how the tests are started, so only the path is expected
  // in its error.
  for (const Case& c : {Case{fifo, "not a regular file"}, Case{"file://" + fifo, "not a regular file"},
                        Case{"/dev/stdin", "/dev/stdin"}, Case{"/dev/zero", "not a regular file"},
                        Case{dir, "not a regular file"}, Case{big, "larger than 1 MiB"}}) {
    SCOPED_TRACE(c.source);
    // Opening a FIFO that has no writer can block and /dev/zero never ends, so the refusal has to
    // come quickly, not just eventually.
    auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(Fetch(c.source));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_NE(RemoteConfigService::Get().Info().LastFetchError.find(c.mentions), std::string::npos)
        << RemoteConfigService::Get().Info().LastFetchError;
  }
  EXPECT_TRUE(Fetch(fits));
}

TEST_F(RemoteConfigTest, UnderTheDriverAFrameWaitsForAFetchOnlyABoundedTime) {
  RemoteConfigService& s = RemoteConfigService::Get();
  s.SetWaitForFetches(true);
  // A file source answers on the very next frame.
  s.SetSource(WriteFile("now.json", R"({"time_watchads": "30"})"));
  auto task = s.FetchAsync(0);
  // With waiting switched on, the frame itself holds until the worker has answered, so a single
  // one is enough.
  engine::Engine::Frame(1.0f / 60);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.Result());

  // A silent server under a 10 s timeout holds up only the first frames, for the bounded wait.
  TinyHttpServer server({{"/silent", {0, "", true}}});
  s.SetTimeout(10);
  s.SetSource(server.Address("/silent"));
  task = s.FetchAsync(0);
  auto before = std::chrono::steady_clock::now();
  // All 120 frames share one waiting budget. If each waited afresh, the total would go far past
  // the limit below.
  for (int i = 0; i < 120; ++i) engine::Engine::Frame(1.0f / 60);
  auto spent = std::chrono::steady_clock::now() - before;
  EXPECT_LT(spent, std::chrono::duration<double>(RemoteConfigService::DRIVER_WAIT_SECONDS + 1.0));
  // The lower bound proves that the frames did wait; the factor 0.9 leaves room for timing
  // differences.
  EXPECT_GE(spent, std::chrono::duration<double>(RemoteConfigService::DRIVER_WAIT_SECONDS * 0.9));
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(s.fetchInFlight());
  before = std::chrono::steady_clock::now();
  engine::Engine::Reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
}

// An HTTP client that blocks until released, whatever the cancel flag says.
class StuckClient final : public sdk::HttpClient {
 public:
  // Ignores the cancel flag on purpose and returns an empty response once released.
  sdk::HttpResponse Get(const std::string&, float, const std::atomic<bool>&) override {
    std::unique_lock lock(_mutex);
    _entered = true;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _released; });
    return {};
  }
  // Returns once the worker is inside Get, which makes the reset hit a running request without
  // relying on a sleep.
  void WaitEntered() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _entered; });
  }
  void Release() {
    std::lock_guard lock(_mutex);
    _released = true;
    _changed.notify_all();
  }

 private:
  std::mutex _mutex;
  // Signals both flags, which are guarded by the mutex, so waiters use predicates and the
  // notifications go to all.
  std::condition_variable _changed;
  bool _entered = false, _released = false;
};

TEST_F(RemoteConfigTest, AWorkerThatIgnoresTheCancelIsLeftBehindAfterABoundedWait) {
  // The test shares ownership, so it can still release the client after the service that was using
  // it has been reset.
  auto client = std::make_shared<StuckClient>();
  RemoteConfigService& s = RemoteConfigService::Get();
  s.SetHttpClient(client);
  s.SetSource("http://127.0.0.1:1/stuck");
  bool answered = false;
  s.FetchAsync(0).ContinueWithOnMainThread([&](const sdk::ServiceTask<bool>&) { answered = true; });
  client->WaitEntered();
  auto before = std::chrono::steady_clock::now();
  engine::Engine::Reset();
  auto spent = std::chrono::steady_clock::now() - before;
  EXPECT_LT(spent, std::chrono::duration<double>(RemoteConfigService::STOP_WAIT_SECONDS + 1.0));
  EXPECT_FALSE(RemoteConfigService::Get().fetchInFlight());
  // A new fetch works while the old worker is still stuck, and the old answer never lands.
  ASSERT_TRUE(Fetch(WriteFile("after.json", R"({"time_watchads": "31"})")));
  // Released only after the new fetch has succeeded; the frames below then give the old worker at
  // least 100 ms to deliver a late answer.
  client->Release();
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::Engine::Frame(1.0f / 60);
  }
  EXPECT_FALSE(answered);
  RemoteConfigService::Get().ActivateAsync();
  EXPECT_EQ(Long("time_watchads"), 31);
}

TEST_F(RemoteConfigTest, DependencyCheckAnswersOnALaterFrame) {
  RemoteConfigService& s = RemoteConfigService::Get();
  s.SetDependencyAnswer(sdk::DependencyStatus::UnavailableMissing);
  auto task = s.CheckAndFixDependenciesAsync();
  EXPECT_FALSE(task.IsCompleted());
  engine::Engine::Frame(1.0f / 60);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), sdk::DependencyStatus::UnavailableMissing);
  // The dependency check does not count as a fetch.
  EXPECT_EQ(s.fetchCount(), 0);
}

}  // namespace
