// The tindalo program: the game in a window, or headless under the automation driver.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#ifndef __EMSCRIPTEN__
#include <CLI/CLI.hpp>
#endif

#include "engine/core/FloatText.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemMemory.h"
#include "engine/platform/headless/Driver.h"
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/glfw/GameWindow.h"
#include "engine/platform/store/GuardedStore.h"
#include "engine/platform/web/WebPage.h"
#include "engine/platform/web/WebSettingsStore.h"
#include "engine/ui/LayoutScreen.h"
#include "engine/ui/RectTransform.h"
#else
#include "engine/platform/store/FileSettingsStore.h"
#include "sdk/config/RegularFile.h"
#include "sdk/config/ServicesConfig.h"
#endif
#include "engine/core/Worker.h"
#include "engine/render/Font.h"
#include "game/app/DataDirectory.h"
#include "game/app/PhoneSimulation.h"
#include "game/boardcode/BoardCode.h"
#include "game/boardcode/SharedBoard.h"
#include "game/boot/Boot.h"
#include "game/lang/Language.h"
#include "game/progress/CalendarDate.h"
#include "game/scenes/FirstScreens.h"
#include "game/state/Preference.h"
#include "game/util/InstallLayout.h"

#ifdef TINDALO_WINDOW
#include "engine/platform/glfw/GameWindow.h"
#endif
#include "game/services/ServicesStartup.h"

#ifndef __EMSCRIPTEN__
namespace {

struct Options {
  bool headless = false, driver = false, mobile = false, notifications = false;
  std::string dataDir, config, remoteConfig, safeArea, screen, script, assets, lang, today, board, seedText;
  long long seed = -1;
  double frame = 1.0 / 60.0;
  PhoneSimulation phone;
  std::optional<CalendarDate> date;  // --today, once read
};

int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "tindalo: %s\n", message.c_str());
  return code;
}

// A command line the program cannot run: one line that names the option, status 2.
int UsageError(const std::string& message) { return Fail(message + " (tindalo --help lists the options)", 2); }

// Parses the command line; answers --help and --version on standard output (status 0) and a usage
// error on standard error (status 2). An empty result means "run".
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << "tindalo " << TINDALO_VERSION << "\n";
    return 0;
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }
  return std::nullopt;
}

// A value the option cannot take: empty, as `--data-dir ""` would otherwise stand for "the default".
const CLI::Validator& NotEmpty() {
  static const CLI::Validator check([](std::string& value) { return value.empty() ? "must not be empty" : ""; }, "");
  return check;
}

// --seed as written: digits only, 0 to 2^32 - 1. Empty when it reads, else the reason.
std::string ReadSeed(const std::string& text, long long& seed) {
  const std::string shown = "'" + text.substr(0, 24) + "'";
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return "--seed: " + shown + " is not a number (a whole number from 0 to 4294967295)";
  if (text.size() > 10 || std::stoll(text) > 4294967295LL) return "--seed must be from 0 to 4294967295, got " + shown;
  seed = std::stoll(text);
  return {};
}

std::string LanguageList() {
  std::string list;
  for (const std::string& code : Language::Codes()) list += (list.empty() ? "" : ", ") + code;
  return list;
}

// The frame length is checked in double, as it was written, before the driver takes it as float.
std::string FrameError(double frame) {
  using engine::Driver;
  if (frame >= Driver::MIN_FRAME_SECONDS && frame <= Driver::MAX_FRAME_SECONDS) return {};
  return "--frame must be from " + engine::DoubleToText(Driver::MIN_FRAME_SECONDS) + " to " +
         engine::DoubleToText(Driver::MAX_FRAME_SECONDS) + " seconds, got " + engine::DoubleToText(frame);
}

#ifdef TINDALO_WINDOW
using Window = engine::GlfwPlatform;
#else
struct Window {};
#endif

// The run the command line describes (the store is opened by main, which reports its errors).
AppDesc Describe(const Options& opt, const std::string& dataDir) {
  AppDesc desc;
  desc.platform = opt.headless ? AppPlatform::Headless : AppPlatform::Window;
  desc.assets = opt.assets;
  desc.dataDirectory = dataDir;
  desc.servicesConfig = opt.config;
  if (!opt.remoteConfig.empty()) desc.remoteSource = opt.remoteConfig;
  // A player's run draws a fresh sequence each launch; --seed fixes it for tests and the driver.
  if (opt.seed >= 0) desc.seed = static_cast<std::uint32_t>(opt.seed);
  desc.phone = opt.phone;
  desc.language = opt.lang;
  desc.today = opt.date;
  desc.boardCode = opt.board;
  desc.sound = !opt.headless;  // headless runs stay silent even with a sound card
  // A player's window opens links in the browser; runs under the driver only record them.
  desc.openLinks = !opt.headless && !opt.driver;
  desc.firstScene.clear();  // loaded once the window (if any) is open
  return desc;
}

// The driver on the headless clock; with a window, each frame is also drawn and shown.
int RunDriver(const Options& opt, [[maybe_unused]] Window* window) {
  std::function<void(float)> frame;
#ifdef TINDALO_WINDOW
  if (window) frame = [window](float seconds) { window->Frame(seconds); };
#endif
  std::unique_ptr<engine::Driver> made = MakeDriver(static_cast<float>(opt.frame), frame);
  engine::Driver& driver = *made;
#ifdef TINDALO_WINDOW
  engine::GameWindow::AddScreenshotCommand(driver, window);
  engine::GameWindow::AddWindowCommand(driver, window);
#else
  driver.AddCommand("screenshot", 1, 2, "screenshot FILE [window]", [](const engine::Driver::Args&) {
    return engine::DriverReply::Error("screenshot needs the window and renderer: this build has none");
  });
#endif
  engine::SceneManager::LoadScene("Load");
  if (opt.script.empty()) return driver.Run(std::cin, std::cout);
  std::ifstream script(opt.script);
  if (!script) return UsageError("--script: cannot read " + opt.script);
  return driver.Run(script, std::cout);
}

// The game in its window: under the driver (`--driver`) or played with the mouse. `program` is the
// name it was started by, for the advice when no display is there.
int RunWindow([[maybe_unused]] const Options& opt, [[maybe_unused]] const std::string& program) {
#ifdef TINDALO_WINDOW
  std::string why;
  if (!engine::GlfwPlatform::DisplayAvailable(why))
    return Fail(why + ": the game window cannot open. Run it on a desktop, under a virtual display (xvfb-run -a " +
                    program + "), or without a window with --headless",
                1);
  if (!engine::Font::Default()->loaded()) return Fail(engine::Font::DefaultMissingMessage(), 1);
  engine::GlfwOptions options = engine::GameWindow::UiOptions();
  opt.phone.FitWindow(options.width, options.height);
  options.className = InstallLayout::WINDOW_CLASS;
  options.iconPng = engine::Resources::LoadBytes(InstallLayout::WINDOW_ICON, {".png"}).value_or("");
  options.windowPausesApplication = !opt.driver;
  options.prefetch = FirstScreensShow;
  options.prefetchText = FirstFrameText();
  const char* report = std::getenv("TINDALO_REPORT_FIRST_FRAME");
  options.reportFirstFrame = report && *report && std::string(report) != "0";
  engine::GlfwPlatform window;
  if (!window.Open(options, why)) return Fail(why, 1);
  if (opt.driver) return RunDriver(opt, &window);
  engine::SceneManager::LoadScene("Load");
  window.Run();
  return 0;
#else
  return Fail("this build has no window (GLFW or OpenGL ES was missing when it was configured); run with --headless",
              1);
#endif
}

}  // namespace

// CLI11 reports a parse error by throwing, caught where the arguments are parsed; what else it
// throws while the options are declared is a fault of this file that every run would show at once.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  engine::SystemMemory::GiveLargeBlocksBack();
  Options opt;
  CLI::App app{"Tindalo: pour the coloured liquids until every bottle holds one colour."};
  CLI::Option* headless = app.add_flag("--headless", opt.headless, "Run without a window under the automation driver");
  CLI::Option* driver =
      app.add_flag("--driver", opt.driver, "Run the automation driver with the real window and renderer");
  headless->excludes(driver);
  app.add_option("--data-dir", opt.dataDir, "Where the settings store and service logs live")
      ->type_name("DIR")
      ->check(NotEmpty());
  app.add_option("--config", opt.config, "The services config file")->type_name("FILE")->check(NotEmpty());
  app.add_option("--remote-config", opt.remoteConfig, "A file path or http(s):// address for remote configuration")
      ->type_name("SOURCE")
      ->check(NotEmpty());
  app.add_option("--seed", opt.seedText, "Seed of the engine's random generator, 0 to 4294967295")->type_name("N");
  app.add_option("--frame", opt.frame, "Seconds per driver frame, from 0.0001 to 1 (default 1/60)")->type_name("S");
  app.add_option("--safe-area", opt.safeArea, "A phone's safe area as X,Y,W,H")
      ->type_name("X,Y,W,H")
      ->check(NotEmpty());
  app.add_flag("--mobile", opt.mobile, "Watch orientation like a phone");
  app.add_option("--screen", opt.screen, "A phone's screen as WxH pixels (the window takes its shape)")
      ->type_name("WxH")
      ->check(NotEmpty());
  CLI::Option* script =
      app.add_option("--script", opt.script, "Read driver commands from FILE instead of standard input")
          ->type_name("FILE")
          ->check(NotEmpty());
  app.add_option("--assets", opt.assets, "Folder of the packaged resources")->type_name("DIR")->check(NotEmpty());
  app.add_flag("--notifications", opt.notifications, "List the scheduled reminders and exit")
      ->excludes(driver)
      ->excludes(script);
  app.add_option("--lang", opt.lang,
                 "The language of the texts: " + LanguageList() + ", or a locale such as fr_FR (default: the system's)")
      ->type_name("CODE")
      ->check(NotEmpty());
  app.add_option("--today", opt.today, "The calendar date for the daily board, YYYY-MM-DD")
      ->type_name("DATE")
      ->check(NotEmpty());
  app.add_option("--board", opt.board, "Open the board of a share code (the code a win shows)")
      ->type_name("CODE")
      ->check(NotEmpty());
  app.set_version_flag("--version", TINDALO_VERSION, "Print the version and exit");
  app.name("tindalo");
  if (auto status = ParseCommandLine(app, argc, argv)) return *status;
  if (!opt.seedText.empty() || app.count("--seed"))
    if (std::string seedError = ReadSeed(opt.seedText, opt.seed); !seedError.empty()) return UsageError(seedError);
  if (std::string frameError = FrameError(opt.frame); !frameError.empty()) return UsageError(frameError);
  if (!opt.lang.empty()) {
    // A locale names its language as LANG does (fr_FR.UTF-8, pt-BR); the language alone is kept.
    std::string code = Language::FromLocale(opt.lang);
    if (code.empty())
      return UsageError("--lang must be one of " + LanguageList() + " or a locale of one, got '" +
                        opt.lang.substr(0, 16) + "'");
    opt.lang = code;
  }
  std::string phoneError;
  auto phone = PhoneSimulation::Parse(opt.screen, opt.safeArea, opt.mobile, phoneError);
  if (!phone) return UsageError(phoneError);
  opt.phone = *phone;
  if (!opt.today.empty()) {
    opt.date = CalendarDate::Parse(opt.today);
    if (!opt.date) return UsageError("--today: " + opt.today.substr(0, 64) + " is not a date YYYY-MM-DD");
  }

  if (!opt.config.empty()) {
    std::string why;
    if (!sdk::RegularFile::Read(opt.config, sdk::ServicesConfig::MAX_FILE_BYTES, why))
      return UsageError("--config: " + why);
  }
  const bool assetsNamed = !opt.assets.empty();
  if (!assetsNamed) {
    std::string exeDir = InstallLayout::ExecutableDirectory();
    std::vector<std::string> candidates = InstallLayout::AssetCandidates(exeDir);
    opt.assets = InstallLayout::AssetDirectory(exeDir, candidates.empty() ? "share/tindalo" : candidates.front());
  }
  if (!std::filesystem::is_regular_file(std::filesystem::path(opt.assets) / "services.json")) {
    if (assetsNamed) return UsageError("--assets: no packaged resources in " + opt.assets.substr(0, 200));
    return Fail("no packaged resources in " + opt.assets + " (reinstall the game, or name the folder with --assets)",
                1);
  }

  std::string dataDir = opt.dataDir.empty() ? engine::FileSettingsStore::DefaultDirectory() : opt.dataDir;
  AppDesc desc = Describe(opt, dataDir);
  desc.store = OpenDataDirectory(dataDir);
  Boot(std::move(desc));
  if (opt.notifications) return PrintNotifications(std::cout);
  // A code that does not open is the player's to hear about in their language, once the tables are in.
  if (!opt.board.empty())
    if (BoardCode::Result opened = BoardCode::Open(opt.board); !opened.level)
      return UsageError("--board: " + Tr(BoardCode::ProblemKey(opened.problem)));
  int code = opt.headless ? RunDriver(opt, nullptr) : RunWindow(opt, argc > 0 ? argv[0] : "tindalo");
  engine::Worker::StopAll();  // before the solver's static tables go
  return code;
}
#else
// The browser: the page is the window, localStorage the store, the packaged files sit under
// /assets. A test page may call Module.ccall('tindalo_driver', 'string', ['string'], [line]) to run
// one driver command on the live game (tree, state, store: the ones that read) and get its answer.
namespace {

engine::Driver* webDriver = nullptr;

// `where PATH`: the centre of the object's rectangle in CSS pixels of the page, where a test's
// finger touches it (the web build's own driver command).
void AddWhereCommand(engine::Driver& driver, engine::GlfwPlatform& window) {
  driver.AddCommand("where", 1, 1, "where PATH", [&window](const engine::Driver::Args& args) {
    engine::GameObject* object = engine::Driver::FindPath(args[0]);
    if (!object) return engine::DriverReply::Error("where: no object at " + args[0]);
    auto* rt = engine::ui::RectTransform::Of(object->transform());
    engine::Vector3 world =
        rt ? rt->TransformPoint(engine::Vector3(rt->rect().center())) : object->transform()->position();
    engine::Vector2 pixels = engine::ui::LayoutScreen::WorldToScreen(world);
    engine::Viewport v = window.viewport();
    float ratio = engine::WebPage::PixelRatio();
    // clang-format off
    double canvasHeight = EM_ASM_DOUBLE({ return Module['canvas'].height; });
    // clang-format on
    double x = (v.x + pixels.x) / ratio, y = (canvasHeight - v.y - pixels.y) / ratio;
    return engine::DriverReply::Ok({{"x", x}, {"y", y}, {"active", object->activeInHierarchy()}});
  });
  // `page`: what the platform layer made of the page: the game's viewport in the canvas, the
  // safe area in it (pixels from the lower-left corner), pause, context loss and the frame count.
  driver.AddCommand("page", 0, 0, "page", [&window](const engine::Driver::Args&) {
    engine::Viewport v = window.viewport();
    engine::Rect safe = engine::Screen::safeArea();
    return engine::DriverReply::Ok({{"viewport", {v.x, v.y, v.width, v.height}},
                                    {"safeArea", {safe.x, safe.y, safe.width, safe.height}},
                                    {"pixelRatio", engine::WebPage::PixelRatio()},
                                    {"paused", engine::Application::isPaused()},
                                    {"contextLost", engine::WebPage::contextLost()},
                                    {"mobile", engine::Application::isMobilePlatform()},
                                    {"orientation", static_cast<int>(engine::Screen::orientation())},
                                    {"frame", engine::Time::frameCount()}});
  });
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* tindalo_driver(const char* line) {
  static std::string answer;
  answer = webDriver ? webDriver->Execute(line ? line : "") : std::string("{\"ok\":false,\"error\":\"not started\"}");
  engine::WebPage::WakeLoop();  // what it asked for is worked on by the next frame, not after a sleep
  return answer.c_str();
}

// The page calls this when another tab of the game has taken the record over: this one must not
// write it again (its page then reloads, under the "playing in another tab" cover).
extern "C" EMSCRIPTEN_KEEPALIVE void tindalo_record_lost() {
  Preference::Instance()->StopSaves("another tab of the game took the saved record over",
                                    Preference::ANOTHER_TAB_PLAYING);
  if (engine::GuardedStore* store = engine::GuardedStore::Installed())
    store->Disown("another tab of the game took the saved record over");
}

// The page may pass `--remote-config SOURCE` in Module.arguments (the toolchain's argv); a page
// script sets it, no address or link can.
int main(int argc, char** argv) {
  AppDesc desc;
  desc.platform = AppPlatform::Browser;
  desc.assets = "/assets";
  desc.store = std::make_unique<engine::GuardedStore>(std::make_unique<engine::WebSettingsStore>());
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--remote-config") desc.remoteSource = argv[++i];
  // A shared board's link: the page's address ends in #b=CODE (read as a code, nothing else).
  if (auto code = SharedBoard::FromFragment(emscripten_run_script_string("location.hash"))) desc.boardCode = *code;
  desc.openLinks = true;
  desc.firstScene.clear();  // loaded once the page's canvas is open
  Boot(std::move(desc));
  if (!engine::Font::Default()->loaded()) {
    engine::WebPage::ShowProblem(Language::Text("page.nofont"));
    return 1;
  }
  engine::GlfwOptions options = engine::GameWindow::UiOptions();
  options.windowPausesApplication = false;  // the page's visibility pauses the game, not focus
  options.reportFirstFrame = true;          // the page takes its cover down then
  options.prefetch = FirstScreensShow;      // the atlas is sized for the first screens' sprites
  options.decodeAhead = PlayMayShow;        // decoded in idle frames, before a pour draws them
  static engine::GlfwPlatform window;
  std::string why;
  if (!window.Open(options, why)) {
    engine::WebPage::ShowProblem(Fill(Language::Text("page.nocontext"), {{"value", why}}));
    return 1;
  }
  static std::unique_ptr<engine::Driver> driver = MakeDriver();
  AddWhereCommand(*driver, window);
  webDriver = driver.get();
  engine::SceneManager::LoadScene("Load");
  window.Run();
  return 0;
}
#endif
