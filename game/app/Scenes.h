// Registers the game's scenes ("Load", "Main", "Play") and templates with the engine: what an
// editor would have authored, written as code that reads like a scene file.
#pragma once

void RegisterScenes();
