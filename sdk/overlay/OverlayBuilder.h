// Builds the screens the service stand-ins show over the game: a top-most canvas kept across scene
// loads, panels, labels and buttons placed by anchors in the 1080 × 1920 layout.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace sdk {

class OverlayBuilder {
 public:
  // Above every canvas of the game; the banner sits just below the full-screen screens.
  static constexpr int SortingOrder = 30000;

  // A full-screen canvas root named `name`, kept across scene loads.
  static engine::GameObject* Canvas(const std::string& name, int sortingOrder = SortingOrder);
  // A rectangle spanning the anchors (fractions of the parent) shrunk by `inset` on every side,
  // filled with `color`; a clear colour still catches taps, so nothing below is reachable.
  static engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                   engine::Vector2 anchorMax, engine::Color color, float inset = 0);
  // A centred label of the given size at `center` (layout units from the parent's centre).
  static engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                                 int fontSize, engine::Vector2 center, engine::Vector2 size,
                                 engine::Color color = engine::Color(1, 1, 1, 1));
  static engine::ui::Button* Button(const std::string& name, engine::Transform* parent, const std::string& label,
                                    engine::Vector2 center, engine::Vector2 size, std::function<void()> onClick);
  // A button drawn as the named sprite alone (plain white when the sprite is not packaged).
  static engine::ui::Button* IconButton(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                        engine::Vector2 center, engine::Vector2 size, std::function<void()> onClick);
};

}  // namespace sdk
