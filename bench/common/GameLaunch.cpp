/*
 * Boots the whole game inside a benchmark process, with settings held in memory, a fixed seed and
 * no sound, after swapping the log sink for one that drops every message. The controller is looked
 * up afresh on each call.
 */
#include "bench/common/GameLaunch.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/app/GameController.h"
#include "game/app/ScreenManager.h"
#include "game/boot/Boot.h"
#include "game/core/PlayController.h"

namespace benchgame {

void Prepare() {
  engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
}

void Launch() {
  Prepare();
  Boot({.store = std::make_unique<engine::MemorySettingsStore>(), .remoteSource = "", .seed = 1, .sound = false});
}

PlayController* Play() {
  return GameController::ScreenManager ? GameController::ScreenManager->PlayController.get() : nullptr;
}

}  // namespace benchgame
