/*
 * Glue between the window, the UI and the driver: callbacks pass the draw list out and pointer
 * input in, while the commands check their words, call the platform and wrap its error text in a
 * reply.
 */
#include "engine/platform/glfw/GameWindow.h"

#include <cstdio>
#include <string>

#include "engine/platform/headless/Driver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

GlfwOptions GameWindow::UiOptions() {
  GlfwOptions options;
  options.drawList = [] { return &ui::CurrentDrawList(); };
  // A move reaches the UI only while the button is held: the mouse hovering is no finger.
  options.pointer = [](const PointerInput& input) {
    if (input.phase == PointerAction::Move && !input.pressed) return;
    ui::EventSystem::QueuePointer(input.phase, input.position);
  };
  return options;
}

void GameWindow::AddScreenshotCommand(Driver& driver, GlfwPlatform* window) {
  // The lambda keeps the raw pointer, so a window given here must outlive the command; null still
  // registers it.
  driver.AddCommand("screenshot", 1, 2, "screenshot FILE [window]", [window](const Driver::Args& args) {
    if (!window) return DriverReply::Error("screenshot needs the window and renderer: run with --driver");
    if (args.size() > 1 && args[1] != "window")
      return DriverReply::Error("screenshot: the second word may only be 'window'");
    std::string error;
    // Any second word other than 'window' was refused above, so the count alone selects the whole
    // window.
    if (!window->Screenshot(args[0], error, args.size() > 1)) return DriverReply::Error("screenshot: " + error);
    return DriverReply::Ok({{"file", args[0]}});
  });
}

void GameWindow::AddWindowCommand(Driver& driver, GlfwPlatform* window) {
  driver.AddCommand("window", 1, 1, "window WxH", [window](const Driver::Args& args) {
    if (!window) return DriverReply::Error("window needs the window: run with --driver");
    int width = 0, height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "800x600" converts two values and passes, "800x600a"
    // converts three and "800x" one, so both are refused.
    if (std::sscanf(args[0].c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width < 1 || height < 1 ||
        width > 16384 || height > 16384)
      return DriverReply::Error("window: the size must be WxH, two whole numbers from 1 to 16384");
    std::string error;
    if (!window->Resize(width, height, error)) return DriverReply::Error("window: " + error);
    return DriverReply::Ok({{"window", {width, height}}});
  });
}

}  // namespace engine
