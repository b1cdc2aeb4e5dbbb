// One cell of the shop: a tube skin (Type 0) or a background theme (Type 1) with its picture,
// liquid, lock, tick and spin highlight. Tapping an unlocked cell puts its item to use; the cell
// reads and writes the saved record and leaves the board alone until the shop closes.
#pragma once

#include <vector>

#include "game/ui/BaseController.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class ThemeItem : public BaseController {
 public:
  static constexpr int TYPE_TUBE = 0;
  static constexpr int TYPE_THEME = 1;

  int Id = 0;
  engine::ui::Image* ImageCheck = nullptr;
  engine::ui::Image* ImageBackground = nullptr;
  engine::ui::Image* ImageBackground2 = nullptr;
  engine::ui::Image* ImageIcon = nullptr;
  engine::ui::Image* ImageWater = nullptr;
  engine::ui::Image* ImageLock = nullptr;
  engine::ui::Button* Button = nullptr;
  int Type = TYPE_TUBE;

  void Start() override;

  bool IsDefault() const;
  bool IsUnlock() const;
  void RefreshInfo();
  // Shows or hides the spin highlight.
  void SetHighlight(bool on);

  // The unlocked flag of item `index` in a status list; false outside the list.
  static bool Unlocked(const std::vector<bool>& status, int index);

 private:
  void OnClick();
};
