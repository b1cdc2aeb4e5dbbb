/*
 * Places children in equal cells, overwriting their sizes. SetLayout first asks CellCounts for
 * columns and rows, then cuts them down to those the children use, so alignment works on the
 * occupied block. It then turns each child's index into a cell and hands PlaceChild insets from
 * the left and top edges.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells of `cell` + `spacing` fit in `space`; at least one.
int Fit(float space, float cell, float spacing) {
  // Avoids dividing by zero; SetLayout caps this large count by the number of children.
  if (cell + spacing <= 0) return 1 << 20;
  // n cells have n - 1 gaps, so one spacing is added: space 320, cell 100, spacing 10 gives 330 /
  // 110 = 3.
  return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CellCounts(const Rect& area, int count, int& columns, int& rows) const {
  const RectOffset pad = padding();
  Vector2 cell{std::max(0.0f, _cellSize.x), std::max(0.0f, _cellSize.y)};
  switch (_constraint) {
    case Constraint::FixedColumnCount:
      columns = _constraintCount;
      rows = CeilDiv(count, columns);
      break;
    case Constraint::FixedRowCount:
      rows = _constraintCount;
      columns = CeilDiv(count, rows);
      break;
    case Constraint::Flexible:
      columns = Fit(area.width - pad.horizontal(), cell.x, _spacing.x);
      rows = Fit(area.height - pad.vertical(), cell.y, _spacing.y);
      break;
  }
}

void GridLayoutGroup::SetLayout() {
  RectTransform* rt = rectTransform();
  std::vector<RectTransform*> children = ActiveChildren();
  if (!rt || children.empty()) return;
  const int count = static_cast<int>(children.size());
  const RectOffset pad = padding();
  Rect area = rt->rect();
  Vector2 cell{std::max(0.0f, _cellSize.x), std::max(0.0f, _cellSize.y)};

  int columns = 1, rows = 1;
  CellCounts(area, count, columns, rows);
  bool horizontal = _startAxis == StartAxis::Horizontal;
  int perLine = horizontal ? columns : rows;
  int usedColumns = horizontal ? std::min(columns, count) : std::min(columns, CeilDiv(count, perLine));
  int usedRows = horizontal ? std::min(rows, CeilDiv(count, perLine)) : std::min(rows, count);
  usedColumns = std::max(1, usedColumns);
  usedRows = std::max(1, usedRows);

  float needX = usedColumns * cell.x + (usedColumns - 1) * _spacing.x;
  float needY = usedRows * cell.y + (usedRows - 1) * _spacing.y;
  float startX = pad.left + (area.width - pad.horizontal() - needX) * AlignmentX();
  float startY = pad.top + (area.height - pad.vertical() - needY) * AlignmentFromTop();
  bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
  bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;

  for (int i = 0; i < count; ++i) {
    // With 3 per line, index 5 lands in column 2, row 1 along rows, or column 1, row 2 along
    // columns.
    int column = horizontal ? i % perLine : i / perLine;
    int row = horizontal ? i / perLine : i % perLine;
    // Mirrors the index within the used columns, so 0 of 3 becomes 2.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    PlaceChild(children[i], Axis::Horizontal, startX + column * (cell.x + _spacing.x), cell.x);
    PlaceChild(children[i], Axis::Vertical, startY + row * (cell.y + _spacing.y), cell.y);
  }
}

}  // namespace engine::ui
