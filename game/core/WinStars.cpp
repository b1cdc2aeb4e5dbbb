#include "game/core/WinStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayProgress.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/ProgressStore.h"

namespace {
constexpr engine::Color kEarned{1, 0.82f, 0.22f, 1}, kMissed{0.78f, 0.78f, 0.86f, 0.55f};
}  // namespace

std::string WinStars::PoursLine(int pours, int fewest) {
  std::string line = Tr(pours == 1 ? "win.pours.one" : "win.pours", {{"n", std::to_string(pours)}});
  return fewest > 0 ? Tr("win.best", {{"pours", line}, {"n", std::to_string(fewest)}}) : line;
}

std::string WinStars::StreakLine(int streak, int best) {
  return Tr("streak.line", {{"n", std::to_string(streak)}, {"m", std::to_string(best)}});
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
    star->transform()->SetLocalScale(earned ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
    if (earned)
      engine::tween::Scale(star->transform(), {1, 1, 1}, POP_TIME)
          .Ease(engine::Ease::OutBack)
          .Delay(FIRST_DELAY + POP_GAP * static_cast<float>(i));
  }
  const int pours = win ? win->pours : 0, fewest = win ? win->fewest.value_or(0) : 0;
  LocalizedText::Show(TextPours, "win.best", [win, pours, fewest](const std::string&) {
    return win ? PoursLine(pours, fewest) : std::string();
  });
  if (!TextStreak) return;
  const bool daily = win && win->daily;
  TextStreak->gameObject()->SetActive(daily);
  if (daily) {
    const PlayerProgress& kept = ProgressStore::Instance()->PlayerProgress;
    const int streak = kept.Streak(progress->DailyDate());
    const int best = kept.BestStreak;
    LocalizedText::Show(TextStreak, "streak.line",
                        [streak, best](const std::string&) { return StreakLine(streak, best); });
  }
}
