// The victory popup's score line: the stars of the win popping in one after another, and under
// them "N pours · best M" (the fewest pours that win the board), plus the streak after a daily board.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class PlayProgress;

class WinStars : public engine::Behaviour {
 public:
  // How long each star takes to pop in, and the pause between two.
  static constexpr float POP_TIME = 0.35f, POP_GAP = 0.18f, FIRST_DELAY = 0.3f;

  std::array<engine::ui::Image*, 3> ImageStars{};
  engine::ui::Text* TextPours = nullptr;
  engine::ui::Text* TextStreak = nullptr;

  void Show(const PlayProgress* progress);
  // "12 pours · best 10"; "12 pours" when the fewest is unknown (in the language in use).
  static std::string PoursLine(int pours, int fewest);
  // "STREAK 3 · BEST 5" (in the language in use).
  static std::string StreakLine(int streak, int best);
};
