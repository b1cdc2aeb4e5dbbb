// What one run of the game is: where it runs, its store and data, its services, its seed and its
// screen. Every field has a default, so a caller names only what differs (tests: a memory store,
// a fixed seed); a new start-up choice is one more field here and one more step in Boot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/store/SettingsStore.h"
#include "game/app/PhoneSimulation.h"
#include "game/progress/CalendarDate.h"
#include "sdk/config/ServicesConfig.h"

// Where the game runs: a headless clock (tests, the driver), a desktop window or a browser page.
enum class AppPlatform { Headless, Window, Browser };

struct AppDesc {
  AppPlatform platform = AppPlatform::Headless;
  // The packaged resources (levels, sprites, sounds, the services config): the build's own folder
  // for tests and tools; the program always names its folder (so no build path is compiled in).
#ifdef TINDALO_PROGRAM
  std::string assets{};
#else
  std::string assets = TINDALO_ASSET_DIR;
#endif
  // The settings store of the run; null keeps the one installed (a restart on the same store).
  std::unique_ptr<engine::SettingsStore> store{};
  // Where the service logs and the reminders' file go; empty: nowhere (the browser, most tests).
  std::string dataDirectory{};
  // A services config file; empty: the packaged one. `services`, when given, is used as it stands.
  std::string servicesConfig{};
  std::optional<sdk::ServicesConfig> services{};
  // Replaces the config's remote-configuration source; an empty text means no remote source.
  std::optional<std::string> remoteSource{};
  // The engine's random generator; none draws a fresh sequence each launch.
  std::optional<std::uint32_t> seed{};
  // A phone's screen, safe area and orientation watching, as the command line gives them.
  PhoneSimulation phone{};
  // The language of the texts (--lang); empty: the player's stored choice, else `locale`'s.
  std::string language{};
  // The locale the language falls back to; none: the system's or the browser's.
  std::optional<std::string> locale{};
  // Today's date for the daily board (--today, screenshots); none: the device's clock (a test
  // may still fix a date during the run).
  std::optional<CalendarDate> today{};
  // A board code to open in place of the current level when the play stage first lays a board
  // out (--board, a page's #b=); empty: none.
  std::string boardCode{};
  // False keeps the run silent even where a sound card exists (headless runs, tests, benchmarks).
  bool sound = true;
  // True hands opened links to the system's browser; otherwise they are only recorded.
  bool openLinks = false;
  // The scene the run starts in; empty loads none (the caller opens a window first, or builds
  // its own tree).
  std::string firstScene = "Load";
};
