// The hint button: pressed on a board at rest, it shows the first pour of a shortest solution (the
// source glows and bobs without being lifted, the target glows) and changes nothing else; pressed
// while pours animate, it waits for the board to come to rest. Any change to the board clears it.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/aids/BoardMoment.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class BoardAnalyst;
class PlayController;

class HintController : public engine::Behaviour {
 public:
  // How far the source bottle bobs, in layout units, and how long one way takes.
  static constexpr float BOB_HEIGHT = 24, BOB_TIME = 0.35f;

  engine::ui::Button* ButtonHint = nullptr;
  engine::ui::Image* ImageHintFrom = nullptr;
  engine::ui::Image* ImageHintTo = nullptr;
  // "FROM" and "TO" over the glows, shown with the first hint the player ever asks for.
  engine::ui::Text* TextHintFrom = nullptr;
  engine::ui::Text* TextHintTo = nullptr;
  // Settings key remembering that the glows' words have been shown.
  static constexpr const char* TAUGHT_KEY = "tindalo_hint_taught";
  ::PlayController* PlayController = nullptr;
  ::BoardAnalyst* BoardAnalyst = nullptr;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  // What the button does.
  void Press();
  // True from a press until its answer is on screen (or known to be none).
  bool Waiting() const { return _waiting; }
  // The pour on screen, if any.
  std::optional<AidPour> Shown() const { return _shown; }

 private:
  void Show(const AidPour& pour);
  void Clear();
  void Glow(engine::ui::Image* glow, int slot);
  void MatchWordSizes();

  bool _waiting = false;
  std::optional<AidPour> _shown;
  BoardMoment _shownAt;
  engine::Tween _bob;
};
