/*
 * Copies the player's progress into the dialog's labels at each opening, and leads on to the daily
 * calendar.
 */
#include "game/dialogs/DialogStats.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogDaily.h"
#include "game/dialogs/DialogManager.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/lang/LocaleFormat.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/ProgressStore.h"

namespace {
// A label that is not set is skipped, so a layout may leave some figures out.
void Put(engine::ui::Text* text, int value) {
  if (text) text->SetText(LocaleFormat::Number(value));
}
}  // namespace

void DialogStats::Start() {
  engine::Ref<DialogStats> self(this);
  if (ButtonClose)
    ButtonClose->onClick().AddListener([self] {
      if (self) self->Close();
    });
  if (ButtonCalendar)
    ButtonCalendar->onClick().AddListener([self] {
      if (!self || !DialogManager::Current()) return;
      // ShowFrom is given this dialog as the one the calendar was opened from.
      if (::DialogDaily* calendar = DialogManager::Current()->DialogDaily()) calendar->ShowFrom(self.get());
    });
}

void DialogStats::Show() {
  // Drawn before the base opening, so the dialog does not appear with figures from its last use.
  Draw();
  Popup::Show();
}

void DialogStats::Draw() {
  const PlayerProgress& progress = ProgressStore::Instance()->PlayerProgress;
  Put(TextWins, progress.Wins);
  Put(TextThreeStars, progress.ThreeStarLevels());
  // The streak is worked out against today's date, so it can differ between openings even when no
  // level was played.
  Put(TextStreak, progress.Streak(CalendarDate::Today()));
  Put(TextBestStreak, progress.BestStreak);
  Put(TextHints, progress.Hints);
  Put(TextPours, progress.Pours);
}
