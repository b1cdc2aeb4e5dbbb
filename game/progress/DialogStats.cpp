/*
 * Shows the player's totals in a popup and wires its two buttons. Each Show copies the figures
 * from the live PlayerProgress into the text fields before the popup appears, and the calendar
 * button swaps this popup for the daily one.
 */
#include "game/progress/DialogStats.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GameController.h"
#include "game/lang/LocaleFormat.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/DialogDaily.h"
#include "game/progress/ProgressStore.h"
#include "game/ui/DialogManager.h"

namespace {
void Put(engine::ui::Text* text, int value) {
  if (text) text->SetText(LocaleFormat::Number(value));
}
}  // namespace

void DialogStats::Start() {
  // Both listeners test this reference before using it, so a click does nothing once it is empty.
  engine::Ref<DialogStats> self(this);
  if (ButtonClose)
    ButtonClose->onClick().AddListener([self] {
      if (self) self->Hide();
    });
  if (ButtonCalendar)
    ButtonCalendar->onClick().AddListener([self] {
      if (!self) return;
      self->Hide();
      if (GameController::DialogManager)
        if (::DialogDaily* calendar = GameController::DialogManager->DialogDaily()) calendar->Show();
    });
}

void DialogStats::Show() {
  Draw();
  Popup::Show();
}

void DialogStats::Draw() {
  const PlayerProgress& progress = ProgressStore::Instance()->PlayerProgress;
  Put(TextWins, progress.Wins);
  Put(TextThreeStars, progress.ThreeStarLevels());
  // The streak is worked out against today's date at each draw, while the best streak is a stored
  // value.
  Put(TextStreak, progress.Streak(CalendarDate::Today()));
  Put(TextBestStreak, progress.BestStreak);
  Put(TextHints, progress.Hints);
  Put(TextPours, progress.Pours);
}
