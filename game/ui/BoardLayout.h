// The board's shape for the room it has: how many rows and bottles a row, how large the glasses
// and how far apart, chosen from the bottles shown and the area between the header and the
// buttons. Pure arithmetic in layout units, so every screen shape can be tried without a window.
#pragma once

namespace board {

// The fixed measures of a board, unscaled.
struct Measures {
  float cellWidth = 0, cellHeight = 0;
  // Room between two rows and above the top one: a pouring glass hovers there, clear of the
  // rows around it.
  float rowSpacing = 0, headroom = 0;
  float minColumnSpacing = 0, maxColumnSpacing = 0;
  // Kept free at each side of the board; a board of several rows keeps a wider lane at each side,
  // the way a pouring glass goes from one row to another.
  float margin = 0, sideLane = 0;
  float minScale = 0.3f, maxScale = 1.45f;
  int maxRows = 3, authoredColumns = 5, maxColumns = 8;
};

struct Shape {
  // Rows in use, bottles in the widest row, and the row's capacity bottles are dealt by (the
  // extra bottle joins the last row without moving the others).
  int rows = 0, columns = 0, perRow = 0;
  float scale = 1, columnSpacing = 0;
  // The bottles' bounding box, scaled: the rows without the headroom above them.
  float width = 0, height = 0;
};

// The best shape for `bottles` bottles in an area `areaWidth` x `areaHeight`: the authored rows
// of five unless another count a row makes the glasses clearly larger while the board still
// spans the area's height and width in balance.
Shape Choose(int bottles, float areaWidth, float areaHeight, const Measures& m);

// The shape for exactly `columns` bottles a row.
Shape WithColumns(int bottles, int columns, float areaWidth, float areaHeight, const Measures& m);

}  // namespace board
