#include "game/boot/Boot.h"

#include <random>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/modules/Modules.h"
#include "engine/platform/services/OpenLink.h"
#include "engine/uidriver/UiDriver.h"
#include "game/app/Scenes.h"
#include "game/app/ServiceListeners.h"
#include "game/boardcode/SharedBoard.h"
#include "game/driver/GameDriver.h"
#include "game/lang/Language.h"
#include "game/progress/CalendarDate.h"
#include "game/state/AnalyticsSetting.h"
#include "sdk/modules/Services.h"

namespace {

// The services config of the run: given whole, or read from its file and pointed at the data
// directory; then the remote source the description names, if it names one.
void InstallServicesConfig(const AppDesc& desc) {
  sdk::ServicesConfig config;
  if (desc.services) {
    config = *desc.services;
  } else {
    std::string path = desc.servicesConfig;
    if (path.empty()) path = engine::Resources::root() + "/services.json";
    config = sdk::ServicesConfig::LoadFile(path);
    config.dataDirectory = desc.dataDirectory;
  }
  if (desc.remoteSource) config.remoteConfig.source = *desc.remoteSource;
  sdk::ServicesConfig::Install(std::move(config));
}

}  // namespace

void Boot(AppDesc desc) {
  Shutdown();
  if (desc.store) engine::SettingsStore::Install(std::move(desc.store));
  engine::Resources::SetRoot(desc.assets);
  InstallServicesConfig(desc);
  Language::Choose(desc.language, desc.locale ? *desc.locale : Language::SystemLocale());
  engine::Random::InitState(desc.seed ? *desc.seed : std::random_device{}());
  // The one order in which everything joins the frame and makes its state: engine, services, game.
  engine::InstallModules();
  sdk::InstallServices();
  if (desc.today) CalendarDate::FixToday(desc.today);
  // The services listen to the game's events from the start; the player's analytics choice holds
  // from the run's first event (the logs start collecting).
  ServiceListeners::Install();
  AnalyticsSetting::Apply();
  // The game's own state (the record, the progress, the ad timers, the canvases' shared screen
  // values) lives in the run's context: made on first use, it ends with the run.
  RegisterScenes();
  if (!desc.boardCode.empty()) SharedBoard::Request(desc.boardCode);
  engine::AudioDevice::SetOutputEnabled(desc.sound);
  engine::OpenLink::SetSystemOpen(desc.openLinks);
  // A page learns its own shape and touch from the browser when its canvas opens.
  if (desc.platform != AppPlatform::Browser) desc.phone.Apply(desc.platform == AppPlatform::Headless);
  if (!desc.firstScene.empty()) engine::SceneManager::LoadScene(desc.firstScene);
}

void Shutdown() { engine::Engine::Shutdown(); }

std::unique_ptr<engine::Driver> MakeDriver(float frameSeconds, std::function<void(float)> frame) {
  engine::Driver::Options options;
  options.frameSeconds = frameSeconds;
  options.frame = std::move(frame);
  auto driver = std::make_unique<engine::Driver>(options);
  RegisterGameDriver(*driver);
  engine::ui::RegisterDriverCommands(*driver);
  return driver;
}
