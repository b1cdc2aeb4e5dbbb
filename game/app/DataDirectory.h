// The desktop program's data directory at start: its settings store installed and its lock taken.
// A directory that cannot be written or that another copy of the game holds still lets the game
// start; the record is then read but never written, and the player is told once on screen.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/store/SettingsStore.h"
#include "game/state/Preference.h"

// How long a start waits for the lock of a copy that is ending before it plays without saving.
constexpr double DATA_LOCK_WAIT_SECONDS = 2.0;

// The line shown when another copy of the game owns the data directory (its key in the language tables).
constexpr const char* ANOTHER_COPY_PLAYING = Preference::ANOTHER_COPY_PLAYING;

// The store of `directory`, for the boot to install, with its lock taken for the rest of the
// process. Called before the first boot: the stop it may set holds for the record it loads.
std::unique_ptr<engine::SettingsStore> OpenDataDirectory(const std::string& directory);
