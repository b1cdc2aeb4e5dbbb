// The victory popup's score: its title (a level, the daily board or a shared board), the stars of
// the win popping in one after another, "N pours · your best M", what three stars need ("3 stars:
// 10 pours or fewer"), and a large figure with its caption: the streak after a daily board, the
// chapter's stars after a replay.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}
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
  engine::ui::Text* TextTitle = nullptr;
  engine::ui::Text* TextPours = nullptr;
  engine::ui::Text* TextThreeStars = nullptr;
  // The large figure: the daily streak, or a replayed chapter's stars.
  engine::GameObject* Figure = nullptr;
  engine::ui::Text* TextFigure = nullptr;
  engine::ui::Text* TextFigureCaption = nullptr;
  engine::ui::Text* TextStreak = nullptr;  // the best streak under the daily figure

  void Show(const PlayProgress* progress);
  // "12 pours", "12 pours · your best 10", "9 pours · new best!" (in the language in use).
  static std::string PoursLine(int pours, std::optional<int> previousBest);
  // "3 stars: 10 pours or fewer" (in the language in use).
  static std::string ThreeStarsLine(int fewest);
  // "STREAK 3 · BEST 5" (in the language in use).
  static std::string StreakLine(int streak, int best);

 private:
  void PopStars(int stars);
  void ShowFigure(const PlayProgress* progress, bool daily);
};
