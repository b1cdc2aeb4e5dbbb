// The one start of the game: the window, the headless driver, the browser page, every test fixture
// and every benchmark call Boot with their AppDesc. Boot installs every module (engine, services,
// game) in one written order over the engine's context; Shutdown leaves nothing of the run behind.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/headless/Driver.h"
#include "game/boot/AppDesc.h"

// Shuts down whatever ran before, then starts the run `desc` describes. A services config that
// cannot be read falls back to its defaults (with a log line), so a boot always starts.
void Boot(AppDesc desc);
// Destroys every object and clears every module's state: links, vibrations, services, the record.
void Shutdown();

// The automation driver with the engine's, the UI's and the game's commands, stepping
// `frameSeconds` a frame; `frame` runs one frame (default: the engine's headless frame).
std::unique_ptr<engine::Driver> MakeDriver(float frameSeconds = 1.0f / 60.0f, std::function<void(float)> frame = {});
