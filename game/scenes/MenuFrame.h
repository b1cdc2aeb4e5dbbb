// What the menu dialog templates share: a full-screen dialog root on the dialog canvas, a backdrop
// that catches taps, a panel fitted to the safe area and the group that the opening grows, plus
// the buttons and labels drawn the same way in every dialog. Layout units of 1080 × 1920.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/SceneBuilder.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Popup;

namespace menu {

inline constexpr engine::Color INK{0.24f, 0.27f, 0.40f, 1};
inline constexpr engine::Color BACKDROP{0.04f, 0.05f, 0.12f, 0.72f};
inline constexpr int TITLE_FONT = 68;
inline constexpr int BUTTON_FONT = 54;
inline constexpr int LABEL_FONT = 52;

struct Frame {
  engine::ui::SceneNode root;
  engine::ui::SceneNode backdrop;
  engine::ui::SceneNode safeArea;
  engine::ui::SceneNode group;
};

// The root named `name` under `parent`, filling it, with the safe-area helper; BackgroundBlur,
// SafeArea and Group below it. The backdrop covers the whole screen, the content the safe area.
Frame BuildFrame(const std::string& name, engine::Transform* parent, engine::Color backdrop = BACKDROP);
// Wires the frame's group and backdrop into the dialog.
void WirePopup(Popup* popup, const Frame& frame);

// A button of a nine-sliced sprite at `x`, `y` of its parent's centre, with the click sound and
// press effect; `label` (if not empty) centred on it.
engine::ui::Button* SlicedButton(const engine::ui::SceneNode& parent, const std::string& name, const char* sprite,
                                 engine::Vector2 position, engine::Vector2 size, const std::string& label = "");
// A button that is just a picture, tinted `color`.
engine::ui::Button* IconButton(const engine::ui::SceneNode& parent, const std::string& name, const char* sprite,
                               engine::Vector2 position, engine::Vector2 size,
                               engine::Color color = engine::Color::white());
// A white panel with a ribbon title across its top.
engine::ui::SceneNode TitledPanel(const engine::ui::SceneNode& group, const std::string& title, engine::Vector2 size);

}  // namespace menu
