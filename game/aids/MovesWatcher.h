// The "No moves left" notice: shown over the board while it is at rest and dead (see BoardSearch),
// with the undo, extra-bottle and replay buttons pulsing; the next action takes it away. It never
// catches a tap, so the board and the buttons under it play as usual.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/aids/BoardMoment.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class BoardAnalyst;
class PlayController;

class MovesWatcher : public engine::Behaviour {
 public:
  // The rings' swell and the seconds of one swell.
  static constexpr float PULSE_SCALE = 1.3f, PULSE_TIME = 0.45f;

  engine::GameObject* NoMovesNotice = nullptr;
  // A ring on each of the buttons that can still help, with the button it rings.
  std::vector<engine::ui::Image*> Pulses;
  std::vector<engine::ui::Button*> PulseButtons;
  ::PlayController* PlayController = nullptr;
  ::BoardAnalyst* BoardAnalyst = nullptr;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  bool Shown() const { return _shown; }

 private:
  void Show();
  void Hide();

  bool _shown = false;
  BoardMoment _shownAt;
};
