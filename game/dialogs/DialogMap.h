// The level map: every level in chapters of twenty, each passed level with the stars it was won
// with, the current level ringed, each chapter's stars and the total. It opens scrolled to the
// current level and draws only the chapters in view, on a few reused blocks, however many levels
// there are. Tapping a passed level plays it again; tapping the current one goes back to it.
#pragma once

#include <vector>

#include "game/ui/Popup.h"

namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

class MapChapter;

class DialogMap : public Popup {
 public:
  engine::ui::Button* ButtonClose = nullptr;
  engine::ui::Text* TextTotal = nullptr;
  engine::ui::ScrollRect* Scroll = nullptr;
  engine::ui::RectTransform* Content = nullptr;
  std::vector<MapChapter*> Chapters;  // the reused blocks
  float ChapterHeight = 800;

  void Start() override;
  void Show() override;
  void Update() override;

  // How many levels the map shows: the packaged ones, or up to the current level past them.
  // The chapter shown at the top of the view.
  int FirstChapterInView() const;
  // Scrolls so that `level`'s chapter is in view and draws it.
  void ScrollTo(int level);

 private:
  void OnLevel(const MapChapter* block, int cell);
  void DrawInView(bool redraw);
  float ViewHeight() const;

  int _levels = 0;
  int _current = 0;
  float _drawnAt = -1;
};
