// The game at its first board with ways into what surrounds it: the settings dialog and the
// pages it leads to, the language in use, the reduced-motion and analytics switches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/lang/Language.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {

class ProductTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Language::Choose(Language::ENGLISH, "");
    StartToBoard();
  }
  void TearDown() override {
    Language::Choose(Language::ENGLISH, "");
    GameTest::TearDown();
  }
  void OpenSettings() {
    Do("tap ButtonMenu");
    Wait(0.4f);
    Do("tap DialogOption/ButtonSetting");
    Wait(0.4f);
  }
  // A launch of the game again on the same store, to its board.
  void Restart() {
    Start();
    StartToBoard();
  }
  // The events logged since the previous look: the analytics events' names, the social count.
  struct Logged {
    std::vector<std::string> analytics;
    std::size_t social = 0;
  };
  Logged Events() {
    const Json answer = Do("events");
    Logged logged;
    for (const Json& e : answer["analytics"]) logged.analytics.push_back(e.value("name", ""));
    logged.social = answer["social"].size();
    return logged;
  }
};

}  // namespace e2e
