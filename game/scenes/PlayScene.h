// The "Play" scene: the level source, the play controller with the board of fifteen slots, the
// heads-up controls and the victory popup, on one canvas.
#pragma once

void BuildPlayScene();
