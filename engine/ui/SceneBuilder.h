// The one way to build a scene object: a name and a parent, then its rectangle (anchors, pivot,
// position, size, scale, rotation), then its components, each line one object, like the hierarchy
// an editor shows. Scenes, templates, service overlays and test fixtures all build with it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Button;
class Image;
class Text;

class SceneNode {
 public:
  // A new scene root with a layout rectangle.
  static SceneNode Root(std::string name);
  // Wraps an object that exists already (a template's root, a canvas).
  explicit SceneNode(GameObject* object) : _object(object) {}

  // A new child with a layout rectangle, centred in this one, 100 × 100 until sized.
  SceneNode Child(std::string name) const;

  SceneNode& Anchors(Vector2 min, Vector2 max);
  // Anchored at one point of the parent (0..1 on each axis), pivot unchanged.
  SceneNode& Anchor(Vector2 point) { return Anchors(point, point); }
  // Fills the parent's rectangle, shrunk by `inset` on every side.
  SceneNode& Stretch(float inset = 0);
  // Fills the parent's rectangle shrunk by the given insets.
  SceneNode& Stretch(float left, float bottom, float right, float top);
  SceneNode& Pivot(Vector2 pivot);
  SceneNode& Pos(float x, float y);
  SceneNode& Size(float width, float height);
  SceneNode& Scale(float scale);
  SceneNode& Rotation(float degrees);
  SceneNode& Active(bool active);

  // Adds a component and returns it.
  template <class T, class... Args>
  T* Add(Args&&... args) const {
    return _object->AddComponent<T>(std::forward<Args>(args)...);
  }
  // An image of the named sprite (the magenta placeholder and one log line when it is missing).
  // Images do not catch taps unless `raycast` is set.
  Image* Picture(std::string_view sprite, Color color = Color::white(), bool raycast = false) const;
  // The same, nine-sliced.
  Image* Sliced(std::string_view sprite, Color color = Color::white(), bool raycast = false) const;
  // A plain rectangle of colour.
  Image* Fill(Color color, bool raycast = false) const;
  // A label that catches no taps.
  Text* Label(std::string text, int fontSize, Color color = Color::white(),
              TextAlign alignment = TextAlign::MiddleCenter) const;
  // A button on this object; its image (if any) is its tap target.
  Button* Tappable() const;

  GameObject* object() const { return _object; }
  RectTransform* rect() const { return RectTransform::Of(_object->transform()); }
  Transform* transform() const { return _object->transform(); }
  operator GameObject*() const { return _object; }

 private:
  GameObject* _object;
};

}  // namespace engine::ui
