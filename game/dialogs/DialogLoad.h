// The loading cover shown while a stage loads: a full-screen picture of the chosen theme, up in the
// frame it is shown, with no opening animation.
#pragma once

#include "engine/core/Action.h"
#include "game/ui/Popup.h"

class DialogLoad : public Popup {
 public:
  engine::ui::Image* ImageBackground = nullptr;

  using Popup::Show;
  // Puts the cover up at once and runs `action`, if any, about 0.02 s later.
  void Show(engine::Action action);

 private:
  engine::Routine _OnLoadComplete(engine::Action action);
};
