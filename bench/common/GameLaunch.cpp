#include "bench/common/GameLaunch.h"

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/modules/Modules.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/app/GameController.h"
#include "game/app/ScreenManager.h"
#include "game/core/PlayController.h"
#include "game/scenes/Scenes.h"
#include "game/state/Preference.h"
#include "sdk/config/ServicesConfig.h"

namespace benchgame {

void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::InstallModules();
  engine::AudioDevice::SetOutputEnabled(false);
  engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
  RegisterScenes();
}

void Launch() {
  Prepare();
  engine::Engine::Reset();
  Preference::DropInstance();
  engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  sdk::ServicesConfig config = sdk::ServicesConfig::LoadFile(std::string(TINDALO_ASSET_DIR) + "/services.json");
  config.remoteConfig.source.clear();
  sdk::ServicesConfig::Install(std::move(config));
  engine::Random::InitState(1);
  engine::SceneManager::LoadScene("Load");
}

PlayController* Play() {
  return GameController::ScreenManager ? GameController::ScreenManager->PlayController.get() : nullptr;
}

}  // namespace benchgame
