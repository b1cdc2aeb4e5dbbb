#include "engine/platform/glfw/GameWindow.h"

#include "engine/platform/headless/Driver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

GlfwOptions GameWindow::UiOptions() {
  GlfwOptions options;
  options.drawList = [] { return &ui::CurrentDrawList(); };
  options.pointer = [](const PointerInput& input) {
    switch (input.phase) {
      case PointerPhase::Down:
        ui::EventSystem::QueuePointer(ui::PointerAction::Down, input.position);
        break;
      case PointerPhase::Move:
        if (input.pressed) ui::EventSystem::QueuePointer(ui::PointerAction::Move, input.position);
        break;
      case PointerPhase::Up:
        ui::EventSystem::QueuePointer(ui::PointerAction::Up, input.position);
        break;
    }
  };
  ui::EnsureInstalled();
  return options;
}

void GameWindow::AddScreenshotCommand(Driver& driver, GlfwPlatform* window) {
  driver.AddCommand("screenshot", 1, 1, "screenshot FILE", [window](const Driver::Args& args) {
    if (!window) return DriverReply::Error("screenshot needs the window and renderer: run with --driver");
    std::string error;
    if (!window->Screenshot(args[0], error)) return DriverReply::Error("screenshot: " + error);
    return DriverReply::Ok({{"file", args[0]}});
  });
}

}  // namespace engine
