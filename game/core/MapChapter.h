// One chapter block of the level map: its title, its stars out of three a level, and a grid of
// level cells, each with its number, the stars it was won with, a lock or the current level's
// ring. The map reuses a few blocks for whichever chapters are in view.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class PlayerProgress;

class MapChapter : public engine::Behaviour {
 public:
  static constexpr int LEVELS = 20;

  struct Cell {
    engine::ui::Button* Button = nullptr;
    engine::ui::Image* Disc = nullptr;
    engine::ui::Text* Number = nullptr;
    std::array<engine::ui::Image*, 3> Stars{};
    engine::ui::Image* Lock = nullptr;
    engine::ui::Image* Ring = nullptr;  // around the current level
  };

  engine::ui::Text* TextTitle = nullptr;
  engine::ui::Text* TextStars = nullptr;
  std::vector<Cell> Cells;

  // Shows chapter `chapter` (from 0) of a map of `levels` levels, the current level's index being
  // `current`; cells past the last level are hidden.
  void Draw(int chapter, int levels, int current, const PlayerProgress& progress);
  int Chapter() const { return _chapter; }
  // Stars of a chapter, and what it can hold (three a level).
  static int StarsOf(int chapter, int levels, const PlayerProgress& progress);
  static int LevelsIn(int chapter, int levels);
  // How many levels the map lists: every level of the pack, or more once the player is past it.
  static int LevelCount();

 private:
  void DrawCell(Cell& cell, int level, int current, const PlayerProgress& progress);
  int _chapter = -1;
};
