#include "game/dialogs/DialogMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/LevelController.h"
#include "game/core/MapChapter.h"
#include "game/core/PlayController.h"
#include "game/core/PlayProgress.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/ProgressStore.h"
#include "game/state/Preference.h"

namespace {
PlayController* Play() { return engine::FindObjectOfType<PlayController>(); }
}  // namespace

void DialogMap::Start() {
  engine::Ref<DialogMap> self(this);
  if (ButtonClose)
    ButtonClose->onClick().AddListener([self] {
      if (self) self->Hide();
    });
  for (MapChapter* block : Chapters) {
    engine::Ref<MapChapter> held(block);
    for (int i = 0; i < static_cast<int>(block->Cells.size()); ++i)
      if (engine::ui::Button* button = block->Cells[static_cast<std::size_t>(i)].Button)
        button->onClick().AddListener([self, held, i] {
          if (self && held) self->OnLevel(held.get(), i);
        });
  }
}

void DialogMap::Show() {
  _levels = MapChapter::LevelCount();
  _current = Preference::Instance()->DataGame.CurrentLevel;
  const PlayerProgress& progress = ProgressStore::Instance()->PlayerProgress;
  int total = 0;
  for (const auto& entry : progress.Stars)
    if (entry.first < _levels) total += entry.second;
  const int most = _levels * 3;
  LocalizedText::Show(TextTotal, "map.total", [total, most](const std::string& text) {
    return Fill(text, {{"n", std::to_string(total)}, {"m", std::to_string(most)}});
  });
  const int chapters = (_levels + MapChapter::LEVELS - 1) / MapChapter::LEVELS;
  if (Content) Content->SetSizeDelta({Content->sizeDelta().x, static_cast<float>(chapters) * ChapterHeight});
  Popup::Show();
  PlayController* play = Play();
  const int shown = play && play->PlayProgress ? play->PlayProgress->ShownLevel() : _current;
  ScrollTo(shown);
}

float DialogMap::ViewHeight() const {
  if (!Scroll || !Scroll->viewport()) return ChapterHeight;
  return Scroll->viewport()->rect().height;
}

// The level's row a little below the top of the view, the content kept within its limits.
void DialogMap::ScrollTo(int level) {
  if (!Content) return;
  const int chapter = std::clamp(level, 0, std::max(0, _levels - 1)) / MapChapter::LEVELS;
  const int rowOfLevel = (level % MapChapter::LEVELS) / 5;  // five levels a row
  const float row = static_cast<float>(rowOfLevel);
  const float rowHeight = ChapterHeight / 4.6f;
  float y = static_cast<float>(chapter) * ChapterHeight + row * rowHeight - ViewHeight() * 0.3f;
  y = std::clamp(y, 0.0f, std::max(0.0f, Content->sizeDelta().y - ViewHeight()));
  Content->SetAnchoredPosition({Content->anchoredPosition().x, y});
  DrawInView(true);
}

int DialogMap::FirstChapterInView() const {
  if (!Content) return 0;
  return std::max(0, static_cast<int>(std::floor(Content->anchoredPosition().y / ChapterHeight)));
}

void DialogMap::Update() { DrawInView(false); }

// Each chapter in view (and the next) on the block of its number modulo the blocks, drawn when it
// came into view; blocks with no chapter to show are hidden.
void DialogMap::DrawInView(bool redraw) {
  if (!Content || Chapters.empty()) return;
  const float at = Content->anchoredPosition().y;
  if (!redraw && at == _drawnAt) return;
  _drawnAt = at;
  const int chapters = (_levels + MapChapter::LEVELS - 1) / MapChapter::LEVELS;
  const int first = FirstChapterInView(), pool = static_cast<int>(Chapters.size());
  const PlayerProgress& progress = ProgressStore::Instance()->PlayerProgress;
  for (int c = first; c < first + pool; ++c) {
    MapChapter* block = Chapters[static_cast<std::size_t>(c % pool)];
    const bool shown = c < chapters;
    block->gameObject()->SetActive(shown);
    if (!shown) continue;
    auto* rect = engine::ui::RectTransform::Of(block->transform());
    rect->SetAnchoredPosition({0, -static_cast<float>(c) * ChapterHeight});
    if (redraw || block->Chapter() != c) block->Draw(c, _levels, _current, progress);
  }
}

void DialogMap::OnLevel(const MapChapter* block, int cell) {
  const int level = block->Chapter() * MapChapter::LEVELS + cell;
  PlayController* play = Play();
  if (!play || !play->PlayProgress || play->IsPour) return;
  ::PlayProgress* progress = play->PlayProgress;
  if (level == _current) {
    Hide();
    progress->EndSide();
    return;
  }
  const bool passed = level < _current || ProgressStore::Instance()->PlayerProgress.Stars.count(level) > 0;
  if (!passed) return;
  Hide();
  progress->StartReplay(level);
}
