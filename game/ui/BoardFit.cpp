/*
 * Each frame counts the rows and the widest row actually shown, then applies the largest scale
 * within the limits at which they fit the area both ways.
 */
#include "game/ui/BoardFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

float BoardFit::ScaleFor(int rows, int columns, float width, float height) const {
  // An empty board would make the spacing term negative, so it takes the largest scale.
  if (rows <= 0 || columns <= 0) return MaxScale;
  // With cells 100 high, spacing 20 and headroom 40, three rows need 380; a height of 190 then
  // allows a scale of 0.5.
  const float needH = static_cast<float>(rows) * CellHeight + static_cast<float>(rows - 1) * RowSpacing + Headroom;
  const float needW =
      static_cast<float>(columns) * CellWidth + static_cast<float>(columns - 1) * ColumnSpacing + 2 * Margin;
  return std::clamp(std::min(height / needH, width / needW), MinScale, MaxScale);
}

void BoardFit::Update() {
  if (!Area || !Board) return;
  int rows = 0, columns = 0;
  for (engine::Transform* row : Rows) {
    if (!row || !row->gameObject()->activeSelf()) continue;
    int shown = 0;
    for (const auto& child : row->gameObject()->children()) shown += child->activeSelf();
    // A row with nothing shown takes up no height.
    if (shown == 0) continue;
    ++rows;
    columns = std::max(columns, shown);
  }
  const engine::Rect area = Area->rect();
  const float scale = ScaleFor(rows, columns, area.width, area.height);
  // The same counts and area give exactly the same float, so an unchanged board is not touched.
  if (Board->localScale().x == scale) return;
  Board->SetLocalScale({scale, scale, 1});
  if (TempBottleTrans) TempBottleTrans->SetLocalScale({scale, scale, 1});
}
