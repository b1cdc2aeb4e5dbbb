#include "game/ui/BoardLayout.h"

#include <algorithm>
#include <cmath>

namespace board {
namespace {

// A shape's worth: its scale, discounted when the board leaves most of the area's height or
// width empty (a single long row on a wide screen).
float Score(const Shape& s, float areaWidth, float areaHeight) {
  const float filled = std::min(s.width / std::max(areaWidth, 1.0f), s.height / std::max(areaHeight, 1.0f));
  return s.scale * std::min(1.0f, filled / 0.5f);
}

// Larger glasses must be worth this much before the authored rows of five give way.
constexpr float kSwitchGain = 1.15f;

}  // namespace

Shape WithColumns(int bottles, int columns, float areaWidth, float areaHeight, const Measures& m) {
  Shape s;
  s.perRow = std::max(1, columns);
  s.columns = std::min(s.perRow, std::max(bottles, 1));
  s.rows = std::max(1, (std::max(bottles, 1) + s.columns - 1) / s.columns);
  const float rows = static_cast<float>(s.rows), cols = static_cast<float>(s.columns);
  const float rowsHeight = rows * m.cellHeight + (rows - 1) * m.rowSpacing;
  const float needH = rowsHeight + m.headroom;
  const float side = s.rows > 1 ? std::max(m.margin, m.sideLane) : m.margin;
  const float needW = cols * m.cellWidth + (cols - 1) * m.minColumnSpacing + 2 * side;
  s.scale = std::clamp(std::min(areaHeight / needH, areaWidth / needW), m.minScale, m.maxScale);
  // Columns spread over the width left, up to the widest spacing.
  s.columnSpacing = m.minColumnSpacing;
  if (s.columns > 1) {
    const float room = (areaWidth / s.scale - 2 * side - cols * m.cellWidth) / (cols - 1);
    s.columnSpacing = std::clamp(room, m.minColumnSpacing, m.maxColumnSpacing);
  }
  s.width = s.scale * (cols * m.cellWidth + (cols - 1) * s.columnSpacing);
  s.height = s.scale * rowsHeight;
  return s;
}

Shape Choose(int bottles, float areaWidth, float areaHeight, const Measures& m) {
  const int count = std::max(bottles, 1);
  Shape best =
      WithColumns(count, std::max(m.authoredColumns, (count + m.maxRows - 1) / m.maxRows), areaWidth, areaHeight, m);
  float bestScore = Score(best, areaWidth, areaHeight) * kSwitchGain;
  for (int columns = 1; columns <= m.maxColumns; ++columns) {
    if ((count + columns - 1) / columns > m.maxRows || columns > count || columns == best.perRow) continue;
    const Shape s = WithColumns(count, columns, areaWidth, areaHeight, m);
    const float score = Score(s, areaWidth, areaHeight);
    if (score > bestScore) best = s, bestScore = score;
  }
  return best;
}

}  // namespace board
