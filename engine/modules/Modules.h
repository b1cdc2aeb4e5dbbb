// Every engine module above the core joins the frame here, in one fixed order, so the frame
// never depends on which module happens to be used first. Relies on tween, ui and audio.
#pragma once

namespace engine {

// Installs the tween, UI and audio modules (later calls do nothing until a
// Shutdown). The application's boot calls it first; engine tests call it in their setup.
void InstallModules();

}  // namespace engine
