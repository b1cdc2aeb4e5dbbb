/*
 * Refits the board on every Update: the count of active bottles and the area's size give a shape,
 * bottles change rows only when its column count changes, and the rows and layers then take its
 * sizes. Rows are shown or hidden after the bottles have moved, since that test reads each row's
 * children. Setters run only where a value differs, so a settled layout is not written again.
 */
#include "game/core/BoardFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Bottle.h"

void BoardFit::Update() {
  if (!Area || !Board || Rows.empty()) return;
  int shown = 0;
  for (const Bottle* bottle : Bottles) shown += bottle && bottle->gameObject()->activeSelf();
  const engine::Rect area = Area->rect();
  // With no bottle shown, the shape is still chosen as if for one.
  _shape = board::Choose(std::max(shown, 1), area.width, area.height, Measures);
  if (_shape.perRow != _placedColumns) PlaceBottles(_shape.perRow);
  // A row is shown while it holds a shown bottle.
  for (engine::Transform* row : Rows) {
    bool any = false;
    for (const auto& child : row->gameObject()->children()) any = any || child->activeSelf();
    if (row->gameObject()->activeSelf() != any) row->gameObject()->SetActive(any);
  }
  PlaceBoard();
}

// Bottle i goes to row i / columns, in board order; slots past the last row wait in it, hidden.
void BoardFit::PlaceBottles(int columns) {
  _placedColumns = columns;
  const int last = static_cast<int>(Rows.size()) - 1;
  for (std::size_t i = 0; i < Bottles.size(); ++i) {
    Bottle* bottle = Bottles[i];
    if (!bottle) continue;
    // With 5 columns and 2 rows, bottle 7 goes to row 1; bottle 12 would go to row 2 and is held
    // in row 1.
    engine::Transform* row = Rows[static_cast<std::size_t>(std::min(static_cast<int>(i) / columns, last))];
    if (bottle->transform()->parent() != row) bottle->transform()->SetParent(row, false);
    // Done even for a bottle already in its row: sending each one last, in board order, leaves the
    // row's children in that order.
    bottle->transform()->SetAsLastSibling();
  }
}

// The rows sit in the middle of the area, lowered only as far as the headroom above them needs.
void BoardFit::PlaceBoard() {
  const board::Measures& m = Measures;
  const float s = _shape.scale;
  const float rowWidth =
      static_cast<float>(_shape.columns) * m.cellWidth + static_cast<float>(_shape.columns - 1) * _shape.columnSpacing;
  // The shape's height is already scaled, and the layer applies the scale itself, so it is divided
  // out here.
  const float rowsHeight = _shape.height / s;
  const engine::Rect area = Area->rect();
  const float roomAbove = (area.height - _shape.height) / 2;
  // Centring leaves half the spare height above the rows. If the scaled headroom is 150 and that
  // half is 100, the board drops by 50; if the half is 200, it stays centred.
  const float y = -std::max(0.0f, m.headroom * s - roomAbove);
  for (engine::Transform* row : Rows)
    if (auto* group = row->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>();
        group && group->spacing() != _shape.columnSpacing)
      group->SetSpacing(_shape.columnSpacing);
  if (Grid) {
    if (Grid->cellSize() != engine::Vector2{rowWidth, m.cellHeight}) Grid->SetCellSize({rowWidth, m.cellHeight});
    if (Grid->spacing() != engine::Vector2{0, m.rowSpacing}) Grid->SetSpacing({0, m.rowSpacing});
  }
  for (engine::ui::RectTransform* layer : {Board, TempBottleTrans}) {
    if (!layer) continue;
    if (layer->sizeDelta() != engine::Vector2{rowWidth, rowsHeight}) layer->SetSizeDelta({rowWidth, rowsHeight});
    if (layer->localScale().x != s) layer->SetLocalScale({s, s, 1});
    if (layer->anchoredPosition() != engine::Vector2{0, y}) layer->SetAnchoredPosition({0, y});
  }
}
