// The UI's place in the frame: pointer input is handled in the input phase, layout (canvas sizes,
// layout groups, clamped scroll views) in the layout phase, and the draw list that the renderer
// fetches is built in the draw phase, headless runs included.
#pragma once

#include "engine/render/DrawList.h"

namespace engine::ui {

// Joins the frame loop once per process; every UI entry point calls it, so calling it is optional.
void EnsureInstalled();
// Runs the layout pass now (the layout phase does this every frame).
void UpdateLayout();
// Builds the draw list of every active canvas, in draw order, into `out` (cleared first).
void BuildDrawList(DrawList& out);
// The draw list built by the latest draw phase.
const DrawList& CurrentDrawList();

}  // namespace engine::ui
