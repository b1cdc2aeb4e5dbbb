// The whole game in a benchmark's process, launched as a player launches it: an empty memory
// store, the packaged assets and services config (no remote source), the first scene loaded.
#pragma once

class PlayController;

namespace benchgame {

// Silences the log (the launch itself is the game's boot).
void Prepare();
// A fresh launch: the "Load" scene loaded, no frame run yet.
void Launch();
// The play stage's controller once the "Play" scene is loaded, else null.
PlayController* Play();

}  // namespace benchgame
