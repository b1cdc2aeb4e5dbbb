// The common base of the game's components: a cached way to the application controller, copies
// of object templates, images made from sprites, and counters that tween an integer on a label.
// Stands on the tween library (unscaled value tweens) and the UI toolkit (images, texts).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunValue.h"

class GameController;

namespace engine {
struct Sprite;
class Transform;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class BaseController : public engine::Behaviour {
 public:
  // The application controller, looked up in the loaded scenes when the cache is empty or its
  // object has been destroyed; null when none is loaded. The application layer defines it
  // (game/app/GameController.cpp): nothing of the view calls it, and only that layer knows the type.
  static ::GameController* GameController();

  // A new copy of the object template at `path`, with no parent; null for an unknown template.
  static engine::GameObject* InstantiatePrefab(std::string_view path);
  // The same copy's component of type T.
  template <class T>
  static T* InstantiatePrefab(std::string_view path) {
    engine::GameObject* copy = InstantiatePrefab(path);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // A new image of the sprite named `path`, as below.
  engine::ui::Image* CreateImage(std::string_view path, engine::Transform* parent);
  // A new object under `parent` holding an image of `sprite` at its native size and scale 1.
  engine::ui::Image* CreateImage(const engine::Sprite* sprite, engine::Transform* parent);

  // Counts from `from` to `to` on the label over `time` seconds of real time after `timeDelay`,
  // each value shown as FormatUtil::FormatTime(value, false).
  static void TweenTime(int from, int to, engine::ui::Text* text, float time, float timeDelay);
  // The same, shown as the decimal number followed by `pre` ("95%").
  static void TweenNumber(int from, int to, engine::ui::Text* text, float time, std::string pre, float timeDelay);

 private:
  static inline engine::RunValue<engine::Ref<::GameController>, struct BaseGameControllerTag> _gameController;
};
