// The UI's place in the frame: pointer input is handled in the input phase, layout (canvas sizes,
// layout groups, clamped scroll views) in the layout phase, and the draw list that the renderer
// fetches is built in the draw phase, headless runs included. The program and test fixtures join
// it to the frame with Install (or engine::InstallModules) before the first frame.
#pragma once

#include "engine/render/DrawList.h"

namespace engine::ui {

// Joins the input, layout and draw phases (once per process; later calls do nothing).
void Install();
// Runs the layout pass now (the layout phase does this every frame): only what was marked since
// the last pass lays out (Transform::MarkLayoutPlaced and the rest; a new screen size marks all).
void UpdateLayout();
// Marks every object for the next pass (a change the marks do not see, such as new font faces).
void MarkAllLayout();
// How much layout work was done so far in this process: passes that found marks, and objects
// they visited.
struct LayoutCounters {
  long long passes = 0;
  long long nodes = 0;
};
LayoutCounters layoutCounters();
// Builds the draw list of every active canvas, in draw order, into `out` (cleared first).
void BuildDrawList(DrawList& out);
// The draw list built by the latest draw phase.
const DrawList& CurrentDrawList();
// What the window shows outside the game's view from the next draw list on (default: black).
void SetBackdrop(const Backdrop& backdrop);

}  // namespace engine::ui
