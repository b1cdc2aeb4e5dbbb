// Every engine module above the core joins the frame here, in one fixed order, so the frame
// never depends on which module happens to be used first. Relies on tween, ui and audio.
#pragma once

namespace engine {

// Installs the tween, UI and audio modules (once per process; later calls do nothing). The
// program calls it before loading its first scene; test fixtures call it in their setup.
void InstallModules();

}  // namespace engine
