// The options dialog of the play screen: the sound and vibration switches, and the ways to the
// settings dialog, the shop and the game's store page. It closes itself before opening any of
// them, and shows a badge while a free-coins ad waits in the shop.
#pragma once

#include "game/dialogs/SwitchDialog.h"

namespace engine::ui {
class Image;
}

class DialogOption : public SwitchDialog {
 public:
  engine::ui::Button* ButtonSetting = nullptr;
  engine::ui::Button* ButtonShop = nullptr;
  engine::ui::Button* ButtonRate = nullptr;
  engine::ui::Image* ImageWarning = nullptr;

  void Start() override;
  void Update() override;

 private:
  void OnClickSetting();
  void OnClickRate();
  void OnClickShop();
};
