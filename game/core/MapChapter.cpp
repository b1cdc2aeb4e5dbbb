/*
 * Fills a reusable block of map cells from the player's progress. Draw maps cell i to level
 * chapter * LEVELS + i, hides the cells past the last level and hands the rest to DrawCell, which
 * works out whether the level is passed, current or locked. Since a block is redrawn for other
 * chapters, every look is set both on and off, or the previous chapter's would remain. Widgets
 * left null are skipped.
 */
#include "game/core/MapChapter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelController.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/PlayerProgress.h"
#include "game/state/Preference.h"

namespace {
constexpr engine::Color kWonDisc{1, 1, 1, 1}, kCurrentDisc{0.98f, 0.63f, 0.21f, 1};
constexpr engine::Color kLockedDisc{1, 1, 1, 0.45f};
constexpr engine::Color kInk{0.24f, 0.27f, 0.40f, 1}, kLockedInk{0.24f, 0.27f, 0.40f, 0.66f};
constexpr engine::Color kStarEarned{1, 0.78f, 0.2f, 1}, kStarMissed{0.78f, 0.8f, 0.88f, 1};

void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// A level without an entry counts as no stars, and looking it up adds none.
int StarsAt(const PlayerProgress& progress, int level) {
  auto it = progress.Stars.find(level);
  return it == progress.Stars.end() ? 0 : it->second;
}
}  // namespace

// With 45 levels, chapter 2 has 45 - 40 = 5, and chapter 3 would have -15, which the clamp makes
// 0.
int MapChapter::LevelsIn(int chapter, int levels) { return std::clamp(levels - chapter * LEVELS, 0, LEVELS); }

int MapChapter::StarsOf(int chapter, int levels, const PlayerProgress& progress) {
  const int first = chapter * LEVELS, count = LevelsIn(chapter, levels);
  int stars = 0;
  // Stars is ordered by level index, so the walk starts at the chapter's first entry and stops at
  // its end: chapter 1 of 45 levels sums the indexes 20 to 39.
  for (auto it = progress.Stars.lower_bound(first); it != progress.Stars.end() && it->first < first + count; ++it)
    stars += it->second;
  return stars;
}

void MapChapter::Draw(int chapter, int levels, int current, const PlayerProgress& progress) {
  _chapter = chapter;
  gameObject()->SetName("Chapter" + std::to_string(chapter + 1));
  const int count = LevelsIn(chapter, levels);
  const int stars = StarsOf(chapter, levels, progress);
  // The callback holds its own copy of the chapter number, so it does not depend on this call's
  // variables.
  LocalizedText::Show(TextTitle, "map.chapter", [chapter](const std::string& text) {
    return Fill(text, {{"n", std::to_string(chapter + 1)}});
  });
  if (TextStars) TextStars->SetText(std::to_string(stars) + "/" + std::to_string(count * 3));
  // Walks all cells rather than `count`, so those a fuller chapter used before get hidden.
  for (int i = 0; i < static_cast<int>(Cells.size()); ++i) {
    Cell& cell = Cells[static_cast<std::size_t>(i)];
    const bool shown = i < count;
    if (cell.Button) cell.Button->gameObject()->SetActive(shown);
    if (shown) DrawCell(cell, chapter * LEVELS + i, current, progress);
  }
}

// A level before the current one has been passed and can be played again; the current one is
// ringed; later ones are locked.
void MapChapter::DrawCell(Cell& cell, int level, int current, const PlayerProgress& progress) {
  // A level with a star entry counts as passed even beyond the current one, so it stays playable.
  // The current level can be passed too; it then shows its stars as well as the ring.
  const bool passed = level < current || progress.Stars.count(level) > 0;
  const bool isCurrent = level == current, locked = !passed && !isCurrent;
  if (cell.Button) {
    cell.Button->gameObject()->SetName("Level" + std::to_string(level + 1));
    cell.Button->SetInteractable(!locked);
  }
  if (cell.Disc) cell.Disc->SetColor(isCurrent ? kCurrentDisc : locked ? kLockedDisc : kWonDisc);
  if (cell.Number) {
    cell.Number->SetText(std::to_string(level + 1));
    cell.Number->SetColor(locked && !isCurrent ? kLockedInk : kInk);  // dark on the current level's orange too
  }
  const int stars = StarsAt(progress, level);
  for (std::size_t s = 0; s < cell.Stars.size(); ++s) {
    SetShown(cell.Stars[s], passed);
    // Two stars colour the images 0 and 1 as earned and 2 as missed.
    if (cell.Stars[s]) cell.Stars[s]->SetColor(static_cast<int>(s) < stars ? kStarEarned : kStarMissed);
  }
  SetShown(cell.Lock, locked);
  SetShown(cell.Ring, isCurrent);
}

int MapChapter::LevelCount() {
  // The pack gives 998 + 1 = 999 levels; a player at index 1200 gets 1201, so the current level is
  // always on the map.
  return std::max(LevelController::LAST_FILE_LEVEL + 1, Preference::Instance()->DataGame.CurrentLevel + 1);
}
