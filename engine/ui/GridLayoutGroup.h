// Lays the active children out in a grid of equal cells (each child takes the cell size), filled
// from a start corner along a start axis, with a flexible or fixed column or row count.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  // Flexible fits as many cells per line as the width (or height) allows.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { Changed(_cellSize, size); }
  Vector2 spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { Changed(_spacing, spacing); }
  Corner startCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) { Changed(_startCorner, corner); }
  StartAxis startAxis() const { return _startAxis; }
  void SetStartAxis(StartAxis axis) { Changed(_startAxis, axis); }
  Constraint constraint() const { return _constraint; }
  void SetConstraint(Constraint constraint) { Changed(_constraint, constraint); }
  int constraintCount() const { return _constraintCount; }
  // At least 1.
  void SetConstraintCount(int count) { Changed(_constraintCount, count < 1 ? 1 : count); }

  void SetLayout() override;

 private:
  void CellCounts(const Rect& area, int count, int& columns, int& rows) const;

  Vector2 _cellSize{100, 100};
  Vector2 _spacing{};
  Corner _startCorner = Corner::UpperLeft;
  StartAxis _startAxis = StartAxis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace engine::ui
