// Scales the board to the bottles it shows: a small board grows to use the screen's height and
// width, a full one of three rows of five shrinks to fit; the layer a pouring bottle moves into
// keeps the board's scale, so a bottle keeps its size as it leaves its row.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
}

class BoardFit : public engine::Behaviour {
 public:
  engine::ui::RectTransform* Area = nullptr;
  engine::Transform* Board = nullptr;
  engine::Transform* TempBottleTrans = nullptr;
  // Each row of the board; a row's shown children are its bottles.
  std::vector<engine::Transform*> Rows;
  float CellWidth = 0, CellHeight = 0, RowSpacing = 0, ColumnSpacing = 0;
  // Room kept above the top row (a lifted bottle) and at each side.
  float Headroom = 0, Margin = 0;
  float MinScale = 0.5f, MaxScale = 1.4f;

  void Update() override;
  // The scale for `rows` rows of at most `columns` bottles in an area of the given size.
  float ScaleFor(int rows, int columns, float width, float height) const;
};
