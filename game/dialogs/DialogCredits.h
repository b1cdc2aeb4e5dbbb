// The credits, opened from the settings' credits button: the font and every library the game is
// built from, each with its licence's name; pressing one opens its licence text.
#pragma once

#include <vector>

#include "game/dialogs/Credits.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Button;
}

class DialogCredits : public Popup {
 public:
  engine::ui::Button* ButtonClose = nullptr;
  // One per entry of `Entries`, in order.
  std::vector<engine::ui::Button*> ButtonLicences;
  std::vector<Credit> Entries;

  void Start() override;
};
