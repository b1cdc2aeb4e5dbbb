// What the menu dialog templates share: a full-screen dialog root on the dialog canvas, a backdrop
// that catches taps, a panel fitted to the safe area and the group that the opening grows, plus
// the buttons and labels drawn the same way in every dialog. Layout units of 1080 × 1920.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/SceneBuilder.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Popup;
class SettingSwitch;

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
// press effect; the text of the key `label` (if not empty) centred on it.
engine::ui::Button* SlicedButton(const engine::ui::SceneNode& parent, const std::string& name, const char* sprite,
                                 engine::Vector2 position, engine::Vector2 size, const std::string& label = "");
// A button that is just a picture, tinted `color`.
engine::ui::Button* IconButton(const engine::ui::SceneNode& parent, const std::string& name, const char* sprite,
                               engine::Vector2 position, engine::Vector2 size,
                               engine::Color color = engine::Color::white());
// A white panel with a ribbon title (the text of the key `title`) across its top.
engine::ui::SceneNode TitledPanel(const engine::ui::SceneNode& group, const std::string& title, engine::Vector2 size);

// A settings row across `panel` at `y`: icon, name (the text of `titleKey`), a switch button
// named `buttonName` and its ON / OFF text named `textName`.
struct SwitchRow {
  engine::ui::Button* button;
  engine::ui::Text* state;
};
SwitchRow BuildSwitchRow(const engine::ui::SceneNode& panel, const char* rowName, const char* icon,
                         const std::string& titleKey, const std::string& buttonName, const std::string& textName,
                         float y);
// The row's icon and name only, for rows that end in something else than a switch.
engine::ui::SceneNode BuildRowHead(const engine::ui::SceneNode& panel, const char* rowName, const char* icon,
                                   const std::string& titleKey, float y);
// A switch row for a value kept outside the saved record, read and written through `read` / `write`.
SettingSwitch* BuildSettingRow(const engine::ui::SceneNode& panel, const char* rowName, const char* icon,
                               const std::string& titleKey, const std::string& buttonName, const std::string& textName,
                               float y, std::function<bool()> read, std::function<void(bool)> write);

}  // namespace menu
