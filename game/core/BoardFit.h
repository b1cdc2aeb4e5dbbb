// Lays the board out for the screen it has: the shape (rows, bottles a row, scale, spacing) from
// BoardLayout for the bottles shown and the area between the header and the buttons, the bottles
// moved into their rows, the rows in the middle of that area with the pour's headroom above them.
// The layer a pouring bottle moves into keeps the board's place and scale, so a bottle keeps its
// size as it leaves its row. Runs every frame: a resized window or an extra bottle lays out again.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ui/BoardLayout.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine::ui

class Bottle;

class BoardFit : public engine::Behaviour {
 public:
  engine::ui::RectTransform* Area = nullptr;
  engine::ui::RectTransform* Board = nullptr;
  engine::ui::GridLayoutGroup* Grid = nullptr;
  engine::ui::RectTransform* TempBottleTrans = nullptr;
  // Each row of the board, and every bottle slot in board order.
  std::vector<engine::Transform*> Rows;
  std::vector<Bottle*> Bottles;
  board::Measures Measures;

  void Update() override;
  // The shape laid out last.
  const board::Shape& shape() const { return _shape; }

 private:
  void PlaceBottles(int columns);
  void PlaceBoard();

  board::Shape _shape;
  int _placedColumns = -1;
};
