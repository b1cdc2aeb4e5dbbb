// The one notice that progress is not being kept (a data directory that cannot be written,
// another copy of the game owning it, a record that could not be kept aside): shown once per run,
// at the top of the screen over everything, for a few seconds.
#pragma once

#include "engine/core/Routine.h"
#include "game/ui/BaseController.h"

class SaveNotice : public BaseController {
 public:
  static constexpr float FADE_SECONDS = 0.3f;
  static constexpr float SHOWN_SECONDS = 6.0f;

  engine::GameObject* Panel = nullptr;
  engine::ui::Image* Background = nullptr;
  engine::ui::Text* Message = nullptr;

  void Update() override;
  bool shown() const { return _shown; }
  // Whether a notice is on the screen now (what lies under its strip gives way to it).
  static bool OnScreen();

 private:
  engine::Routine _Show();
  bool _shown = false;
  static inline engine::Ref<engine::GameObject> _onScreen;
};
