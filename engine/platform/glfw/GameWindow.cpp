#include "engine/platform/glfw/GameWindow.h"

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
  driver.AddCommand("screenshot", 1, 2, "screenshot FILE [window]", [window](const Driver::Args& args) {
    if (!window) return DriverReply::Error("screenshot needs the window and renderer: run with --driver");
    if (args.size() > 1 && args[1] != "window")
      return DriverReply::Error("screenshot: the second word may only be 'window'");
    std::string error;
    if (!window->Screenshot(args[0], error, args.size() > 1)) return DriverReply::Error("screenshot: " + error);
    return DriverReply::Ok({{"file", args[0]}});
  });
}

}  // namespace engine
