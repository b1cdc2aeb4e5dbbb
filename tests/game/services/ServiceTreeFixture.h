// A fresh process for each test: memory settings store, a test services config, a controllable
// wall clock, and the application controller's service tree as the "Load" scene builds it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/app/GameController.h"
#include "game/app/ServiceTree.h"
#include "game/boot/Boot.h"
#include "game/services/AdsController.h"
#include "game/state/Preference.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "sdk/social/SocialAppEvents.h"

namespace servicestest {

inline sdk::ServicesConfig TestConfig() {
  sdk::ServicesConfig c;
  c.ads.interstitialUnitId = "0123456789abcdef";
  c.ads.rewardedUnitId = "fedcba9876543210";
  c.ads.bannerUnitId = "00112233aabbccdd";
  c.social.player = {"4242", "Ann"};
  c.social.graphBaseAddress = "https://graph.test/";
  c.store = {"https", "store.test", "com.test.game"};
  return c;
}

class ServiceTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    sdk::WallClock::SetSource([this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
    Restart(TestConfig(), {}, std::make_unique<engine::MemorySettingsStore>());
  }
  void TearDown() override {
    Shutdown();
    sdk::WallClock::SetSource({});
    engine::Debug::SetLogEnabled(true);
    engine::Debug::SetSink({});
  }

  // A new run of the application on `store`, by default the same one as before; `beforeTree` runs
  // once the services are fresh.
  void Restart(sdk::ServicesConfig config, const std::function<void()>& beforeTree = {},
               std::unique_ptr<engine::SettingsStore> store = nullptr) {
    Boot({.store = std::move(store), .services = std::move(config), .seed = 1, .sound = false, .firstScene = ""});
    if (beforeTree) beforeTree();
    BuildServiceTree();
  }

  static void Frame(float dt = 1.0f / 60) { engine::Engine::Frame(dt); }
  static void RunSeconds(float seconds, float dt = 0.25f) {
    for (float t = 0; t + dt / 2 < seconds; t += dt) Frame(dt);
  }
  // Frames, with a little real time for the fetch worker, until the remote fetch has answered.
  static void RunUntilFetched() {
    auto& remote = sdk::RemoteConfigService::Get();
    for (int i = 0; i < 2000; ++i) {
      Frame();
      if (remote.fetchCount() > 0 && !remote.fetchInFlight()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static AdsController* Ads() { return GameController::AdsController; }
  static DataGame& Data() { return Preference::Instance()->DataGame; }
  static sdk::AdMediation& Sdk() { return sdk::AdMediation::Get(); }

  std::int64_t now = 1'700'000'000;
};

}  // namespace servicestest
