// The whole game at its first board, with ways into the menu dialogs: the shop, the options and
// the settings dialog as the dialog manager holds them, opened through the driver as a finger
// would, and the analytics events logged since the last look.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Bottle.h"
#include "game/core/UIPlay.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogOption.h"
#include "game/dialogs/DialogSetting.h"
#include "game/dialogs/DialogShop.h"
#include "game/dialogs/ThemeItem.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {

class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToBoard();
    Events();
  }

  static DialogShop* Shop() { return GameController::DialogManager->DialogShop(); }
  static DialogOption* Option() { return GameController::DialogManager->DialogOption(); }
  static DialogSetting* Setting() { return GameController::DialogManager->DialogSetting(); }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static std::string SpriteOf(const engine::ui::Image* image) {
    return image && image->sprite() ? image->sprite()->name : "";
  }

  void OpenOptions() {
    Do("tap ButtonMenu");
    Step(20);
  }
  void OpenShop() {
    OpenOptions();
    Do("tap DialogOption/ButtonShop");
    Step(20);
  }
  // Names of the analytics events logged since the previous call.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    const Json answer = Do("events");
    for (const Json& e : answer["analytics"]) names.push_back(e.value("name", ""));
    return names;
  }
  static int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  // Locks every item of a page but those listed.
  static void OnlyUnlocked(std::vector<bool>& status, std::initializer_list<int> unlocked) {
    for (int i = 0; i < DataGame::MaxTheme(); ++i) status[static_cast<std::size_t>(i)] = false;
    for (int i : unlocked) status[static_cast<std::size_t>(i)] = true;
  }
  // The cell whose highlight is up on a page, or -1; the page itself may be hidden.
  static int Highlighted(const std::vector<ThemeItem*>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (cells[i]->ImageBackground2->gameObject()->activeSelf()) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace e2e
