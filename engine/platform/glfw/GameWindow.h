// Joins the window to the rest of the engine: the UI's draw list is what it draws, the mouse
// goes to the UI's pointer queue, and the automation driver gets its `screenshot` command.
#pragma once

#include "engine/platform/glfw/GlfwPlatform.h"

namespace engine {

class Driver;

class GameWindow {
 public:
  // Window options that draw the UI and feed it the mouse as a finger.
  static GlfwOptions UiOptions();
  // `screenshot FILE [window]`: draws the current frame into FILE as PNG: the game's view, or
  // with `window` the whole window around it. Without a window (headless) it answers an error.
  static void AddScreenshotCommand(Driver& driver, GlfwPlatform* window);
  // `window WxH`: the window resized to W x H screen coordinates, as a player drags its corner;
  // the next frame lays the game out for that shape. Without a window it answers an error.
  static void AddWindowCommand(Driver& driver, GlfwPlatform* window);
};

}  // namespace engine
