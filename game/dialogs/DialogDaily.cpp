#include "game/dialogs/DialogDaily.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayController.h"
#include "game/core/PlayProgress.h"
#include "game/core/WinStars.h"
#include "game/lang/LocaleFormat.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/ProgressStore.h"

namespace {
constexpr engine::Color kWon{0.36f, 0.78f, 0.45f, 1}, kOpen{0.92f, 0.93f, 0.97f, 1};
constexpr engine::Color kInkDay{0.24f, 0.27f, 0.40f, 1}, kFuture{0.24f, 0.27f, 0.40f, 0.66f};

// The play stage's controller, when the play stage is loaded.
PlayController* Play() { return engine::FindObjectOfType<PlayController>(); }
}  // namespace

void DialogDaily::Start() {
  engine::Ref<DialogDaily> self(this);
  if (ButtonClose)
    ButtonClose->onClick().AddListener([self] {
      if (self) self->Close();
    });
  if (ButtonPlay)
    ButtonPlay->onClick().AddListener([self] {
      if (self) self->OnPlay();
    });
}

void DialogDaily::Show() {
  Draw(CalendarDate::Today());
  Popup::Show();
}

void DialogDaily::Draw(const CalendarDate& today) {
  const PlayerProgress& progress = ProgressStore::Instance()->PlayerProgress;
  LocalizedText::Show(TextMonth, "date.month", [today](const std::string&) { return today.MonthTitle(); });
  const int streak = progress.Streak(today), best = progress.BestStreak;
  LocalizedText::Show(TextStreak, "streak.line",
                      [streak, best](const std::string&) { return WinStars::StreakLine(streak, best); });
  LocalizedText::Show(TextPlay, progress.DailyWonOn(today) ? "daily.again" : "daily.play");
  const CalendarDate first{today.year, today.month, 1};
  const int offset = (first.Weekday() - LocaleFormat::FirstWeekday() + 7) % 7,
            length = CalendarDate::DaysInMonth(today.year, today.month);
  if (ImageToday) ImageToday->gameObject()->SetActive(false);
  for (int cell = 0; cell < static_cast<int>(Days.size()); ++cell) {
    const int day = cell - offset + 1;
    const bool inMonth = day >= 1 && day <= length;
    const auto i = static_cast<std::size_t>(cell);
    Days[i]->gameObject()->SetActive(inMonth);
    if (!inMonth) continue;
    const CalendarDate date{today.year, today.month, day};
    const bool won = progress.DailyWonOn(date), future = day > today.day;
    Days[i]->SetColor(won ? kWon : kOpen);
    if (i < DayTexts.size() && DayTexts[i]) {
      DayTexts[i]->SetText(std::to_string(day));
      DayTexts[i]->SetColor(won ? engine::Color::white() : future ? kFuture : kInkDay);
    }
    if (i < DayTicks.size() && DayTicks[i]) DayTicks[i]->gameObject()->SetActive(won);
    if (day == today.day && ImageToday) {
      ImageToday->transform()->SetParent(Days[i]->transform(), false);
      ImageToday->gameObject()->SetActive(true);
    }
  }
}

void DialogDaily::OnPlay() {
  Hide();
  PlayController* play = Play();
  if (play && play->PlayProgress) play->PlayProgress->StartDaily();
}
