// The whole game in this process, started as a player starts it ("Load", its scripted waits, the
// board), driven through the automation driver's own commands on the headless clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/Driver.h"
#include "engine/platform/store/SettingsStore.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/GameController.h"
#include "game/app/ScreenManager.h"
#include "game/boot/Boot.h"
#include "game/core/Bottle.h"
#include "game/core/LevelController.h"
#include "game/core/PlayController.h"
#include "game/state/Preference.h"
#include "sdk/config/ServicesConfig.h"

namespace e2e {

using Json = nlohmann::json;
using Slots = std::array<int, 4>;

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    _dataDir = std::filesystem::temp_directory_path() /
               ("tindalo-e2e-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    Start(std::make_unique<engine::MemorySettingsStore>());
  }
  void TearDown() override {
    _driver.reset();
    Shutdown();
    engine::Debug::SetSink({});
    std::filesystem::remove_all(_dataDir);
  }

  // A launch of the game on `store`, or by default on the current one (a restart): fresh engine,
  // the "Load" scene, the clock stopped; `phone` gives the run another screen.
  void Start(std::unique_ptr<engine::SettingsStore> store = nullptr, PhoneSimulation phone = {}) {
    _driver.reset();
    Boot({.store = std::move(store),
          .dataDirectory = _dataDir.string(),
          .remoteSource = "",
          .seed = 7,
          .phone = phone,
          .sound = false});
    _driver = MakeDriver();
  }
  // Starts and waits out the loading cover, so the board of the current level is in play.
  void StartToBoard() { Do("wait 1.2"); }

  Json Do(const std::string& line) {
    Json answer = Json::parse(_driver->Execute(line), nullptr, false);
    EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << line << " → " << answer.dump();
    return answer;
  }
  Json State() { return Do("state")["state"]; }
  void Wait(float seconds) { _driver->Wait(seconds); }
  void Step(int frames = 1) { _driver->Step(frames); }

  static PlayController* Play() { return GameController::ScreenManager->PlayController.get(); }
  static Bottle* B(int i) { return Play()->Bottles[static_cast<std::size_t>(i)]; }
  static DataGame& Data() { return Preference::Instance()->DataGame; }
  // Lays out the current level again with the given slots in the first bottles.
  static void Board(const std::vector<Slots>& bottles, int colours) {
    Play()->StartGame();
    Play()->LevelController->CurrentLevel.NumColor = colours;
    Play()->Board().Load(bottles);
    for (std::size_t i = 0; i < Play()->Bottles.size(); ++i) {
      Bottle* b = Play()->Bottles[i];
      b->gameObject()->SetActive(i < bottles.size());
      if (i < bottles.size()) b->SetInfo(bottles[i]);
      b->RefreshOutFit();
    }
    Play()->HorizontalLayoutGroups[1]->gameObject()->SetActive(bottles.size() > 5);
    Play()->HorizontalLayoutGroups[2]->gameObject()->SetActive(bottles.size() > 10);
  }
  // A board one pour from its win, poured; returns the time the winning pour ended.
  double WinOnePour() {
    Board({{5, 5, 5, -1}, {5, -1, -1, -1}}, 1);
    Do("bottle 1");
    Do("bottle 0");
    while (Play()->HasRunningPours()) Step();
    return Do("step 0")["time"];
  }

  std::unique_ptr<engine::Driver> _driver;
  std::filesystem::path _dataDir;
};

}  // namespace e2e
