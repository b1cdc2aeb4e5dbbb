// The daily calendar: the month of today with the days whose daily board was won marked, today
// ringed, the streak and the best streak, and a button that lays out today's board.
#pragma once

#include <vector>

#include "game/ui/Popup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

struct CalendarDate;

class DialogDaily : public Popup {
 public:
  static constexpr int CELLS = 42;  // six weeks of seven days, Monday first

  engine::ui::Button* ButtonClose = nullptr;
  engine::ui::Button* ButtonPlay = nullptr;
  engine::ui::Text* TextPlay = nullptr;
  engine::ui::Text* TextMonth = nullptr;
  engine::ui::Text* TextStreak = nullptr;
  std::vector<engine::ui::Image*> Days;      // a cell's disc, CELLS of them
  std::vector<engine::ui::Text*> DayTexts;   // its number
  std::vector<engine::ui::Image*> DayTicks;  // the mark of a won day
  engine::ui::Image* ImageToday = nullptr;   // the ring around today

  void Start() override;
  void Show() override;

 private:
  void Draw(const CalendarDate& today);
  void OnPlay();
};
