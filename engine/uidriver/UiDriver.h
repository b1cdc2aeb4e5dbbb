// The UI's commands for the automation driver: taps, presses, releases and drags that go through
// the event system (tap, tapxy, down, up, drag), and the UI fields of `tree` nodes (rect in
// layout units on screen, text, color, sprite, fill). `hit` names the object that took the click
// (tap, tapxy, up), the press (down) or the drag (drag; a move too short to drag counts as a tap).
#pragma once

namespace engine {
class Driver;
}

namespace engine::ui {

void RegisterDriverCommands(Driver& driver);

}  // namespace engine::ui
