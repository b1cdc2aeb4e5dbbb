/*
 * Fills in the win screen from the last recorded win: star colours and their pop, the pours line,
 * and the streak line for a daily win. With no progress or no win, every star shows as missed, the
 * pours text is emptied and the streak is hidden.
 */
#include "game/progress/WinStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayProgress.h"
#include "game/progress/ProgressStore.h"

namespace {
constexpr engine::Color kEarned{1, 0.82f, 0.22f, 1}, kMissed{0.78f, 0.78f, 0.86f, 0.55f};
}  // namespace

std::string WinStars::PoursLine(int pours, int fewest) {
  std::string line = std::to_string(pours) + (pours == 1 ? " pour" : " pours");
  // A fewest of 0 means unknown and leaves the second part out: (12, 9) gives "12 pours · best 9",
  // (1, 0) just "1 pour".
  if (fewest > 0) line += " · best " + std::to_string(fewest);
  return line;
}

void WinStars::Show(const PlayProgress* progress) {
  std::optional<PlayProgress::Win> win;
  if (progress) win = progress->LastWin();
  const int stars = win ? win->stars : 0;
  for (std::size_t i = 0; i < ImageStars.size(); ++i) {
    engine::ui::Image* star = ImageStars[i];
    if (!star) continue;
    const bool earned = static_cast<int>(i) < stars;
    star->SetColor(earned ? kEarned : kMissed);
    // Earned stars start at nothing for the tween to grow; missed ones get full size at once,
    // since no tween follows.
    star->transform()->SetLocalScale(earned ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
    if (earned)
      engine::tween::Scale(star->transform(), {1, 1, 1}, POP_TIME)
          .Ease(engine::Ease::OutBack)
          .Delay(FIRST_DELAY + POP_GAP * static_cast<float>(i));
  }
  if (TextPours) TextPours->SetText(win ? PoursLine(win->pours, win->fewest.value_or(0)) : std::string());
  if (!TextStreak) return;
  const bool daily = win && win->daily;
  TextStreak->gameObject()->SetActive(daily);
  // daily implies a win, and a win is only read from a non-null progress, so progress can be
  // dereferenced below.
  if (daily) {
    const PlayerProgress& kept = ProgressStore::Instance()->PlayerProgress;
    const int streak = kept.Streak(progress->DailyDate());
    TextStreak->SetText("STREAK " + std::to_string(streak) + " · BEST " + std::to_string(kept.BestStreak));
  }
}
