#include "game/core/WinStars.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MapChapter.h"
#include "game/core/PlayProgress.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/ProgressStore.h"
#include "game/state/MotionSetting.h"

namespace {
constexpr engine::Color kEarned{1, 0.82f, 0.22f, 1}, kMissed{0.78f, 0.78f, 0.86f, 0.55f};
// An earned star turns in from this angle as it grows.
constexpr float kStarTurn = -40;

void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}
}  // namespace

std::string WinStars::PoursLine(int pours, std::optional<int> previousBest) {
  std::string line = Tr(pours == 1 ? "win.pours.one" : "win.pours", {{"n", std::to_string(pours)}});
  if (!previousBest) return line;
  if (pours < *previousBest) return Tr("win.newbest", {{"pours", line}});
  return Tr("win.yourbest", {{"pours", line}, {"n", std::to_string(*previousBest)}});
}

std::string WinStars::ThreeStarsLine(int fewest) {
  return Tr(fewest == 1 ? "win.threestars.one" : "win.threestars", {{"n", std::to_string(fewest)}});
}

std::string WinStars::StreakLine(int streak, int best) {
  return Tr("streak.line", {{"n", std::to_string(streak)}, {"m", std::to_string(best)}});
}

void WinStars::Show(const PlayProgress* progress) {
  std::optional<PlayProgress::Win> win;
  if (progress) win = progress->LastWin();
  const bool daily = win && win->daily, shared = progress && progress->SharedActive();
  LocalizedText::Show(TextTitle, daily ? "win.dailytitle" : shared ? "win.sharedtitle" : "win.title");
  PopStars(win ? win->stars : 0);
  const int pours = win ? win->pours : 0;
  const std::optional<int> before = win ? win->previousBest : std::nullopt;
  LocalizedText::Show(TextPours, "win.pours", [win, pours, before](const std::string&) {
    return win ? PoursLine(pours, before) : std::string();
  });
  const int fewest = win ? win->fewest.value_or(0) : 0;
  SetShown(TextThreeStars, fewest > 0);
  if (fewest > 0)
    LocalizedText::Show(TextThreeStars, "win.threestars",
                        [fewest](const std::string&) { return ThreeStarsLine(fewest); });
  ShowFigure(progress, daily);
}

// Each earned star grows from nothing and turns upright, one after another; the missed ones
// stand grey from the start.
void WinStars::PopStars(int stars) {
  const bool still = MotionSetting::Reduced();
  for (std::size_t i = 0; i < ImageStars.size(); ++i) {
    engine::ui::Image* star = ImageStars[i];
    if (!star) continue;
    const bool earned = static_cast<int>(i) < stars;
    engine::Transform* t = star->transform();
    engine::tween::KillAll(t);
    star->SetColor(earned ? kEarned : kMissed);
    const bool pops = earned && !still;
    t->SetLocalScale(pops ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
    t->SetLocalEulerAngles({0, 0, pops ? kStarTurn : 0});
    if (!pops) continue;
    const float delay = FIRST_DELAY + POP_GAP * static_cast<float>(i);
    engine::tween::Scale(t, {1, 1, 1}, POP_TIME).Ease(engine::Ease::OutBack).Delay(delay);
    engine::tween::Rotate(t, {0, 0, 0}, POP_TIME).Ease(engine::Ease::OutQuad).Delay(delay);
  }
}

// After a daily board: the streak, large, with the best streak under it. After a replay: the
// chapter's stars, so the player sees them rise. Otherwise none.
void WinStars::ShowFigure(const PlayProgress* progress, bool daily) {
  const std::optional<int> replay = progress ? progress->ReplayLevel() : std::nullopt;
  const bool shown = daily || replay;
  if (Figure) Figure->SetActive(shown);
  SetShown(TextStreak, daily);
  if (!shown) return;
  const PlayerProgress& kept = ProgressStore::Instance()->PlayerProgress;
  if (daily) {
    const int streak = kept.Streak(progress->DailyDate()), best = kept.BestStreak;
    if (TextFigure) TextFigure->SetText(std::to_string(streak));
    LocalizedText::Show(TextFigureCaption, "win.streakdays");
    LocalizedText::Show(TextStreak, "win.streakbest", [best](const std::string& text) {
      return Fill(text, {{"n", std::to_string(best)}});
    });
    return;
  }
  const int chapter = *replay / MapChapter::LEVELS;
  const int levels = std::max(*replay + 1, MapChapter::LevelCount());
  const int stars = MapChapter::StarsOf(chapter, levels, kept);
  if (TextFigure)
    TextFigure->SetText(std::to_string(stars) + "/" + std::to_string(MapChapter::LevelsIn(chapter, levels) * 3));
  LocalizedText::Show(TextFigureCaption, "map.chapter", [chapter](const std::string& text) {
    return Fill(text, {{"n", std::to_string(chapter + 1)}});
  });
}
