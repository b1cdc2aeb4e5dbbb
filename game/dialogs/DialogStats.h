// The statistics dialog, opened from the settings: levels won, levels won with three stars, the
// daily streak and best streak, hints used and pours made, with a way to the daily calendar.
#pragma once

#include "game/ui/Popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class DialogStats : public Popup {
 public:
  engine::ui::Button* ButtonClose = nullptr;
  engine::ui::Button* ButtonCalendar = nullptr;
  engine::ui::Text* TextWins = nullptr;
  engine::ui::Text* TextThreeStars = nullptr;
  engine::ui::Text* TextStreak = nullptr;
  engine::ui::Text* TextBestStreak = nullptr;
  engine::ui::Text* TextHints = nullptr;
  engine::ui::Text* TextPours = nullptr;

  void Start() override;
  void Show() override;

 private:
  void Draw();
};
