/*
 * Gives controllers shared helpers for finding the game controller, creating prefabs and images,
 * and counting a number up or down on a label. TweenTime and TweenNumber differ only in the
 * formatting function they hand to CountOnLabel, which does the counting. The CreateImage overload
 * taking a path looks up the sprite and passes it to the other one.
 */
#include "game/app/BaseController.h"

#include <cmath>
#include <functional>

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/app/GameController.h"
#include "game/util/FormatUtil.h"

namespace {

// A linear, unscaled tween of the integers from `from` to `to`; `show` gets each current value,
// the start plus the change times the progress, rounded half to even.
void CountOnLabel(int from, int to, engine::ui::Text* text, float time, float timeDelay,
                  std::function<std::string(int64_t)> show) {
  // The tween can outlive the label, so it holds a Ref and does nothing once the label is gone.
  engine::Ref<engine::ui::Text> label(text);
  // The subtraction is done in double, so distant ends cannot overflow int. From 10 to 20 at
  // progress 0.25 gives 12.5, which is shown as 12.
  double start = from, change = static_cast<double>(to) - from;
  engine::tween::Value(0, 1, time,
                       [label, start, change, show = std::move(show)](float progress) {
                         engine::ui::Text* t = label.get();
                         if (!t) return;
                         t->SetText(show(static_cast<int64_t>(std::nearbyint(start + change * progress))));
                       })
      .Ease(engine::Ease::Linear)
      .Unscaled()
      .Delay(timeDelay);
}

}  // namespace

::GameController* BaseController::GameController() {
  engine::Ref<::GameController>& cached = _gameController;
  // The search runs only while the cached reference is empty, which includes the time after the
  // found controller was destroyed.
  if (!cached) cached = engine::FindObjectOfType<::GameController>();
  return cached.get();
}

engine::GameObject* BaseController::InstantiatePrefab(std::string_view path) {
  return engine::Prefab::Instantiate(path, nullptr);
}

engine::ui::Image* BaseController::CreateImage(std::string_view path, engine::Transform* parent) {
  return CreateImage(engine::SpriteRegistry::Get(path), parent);
}

engine::ui::Image* BaseController::CreateImage(const engine::Sprite* sprite, engine::Transform* parent) {
  // A null sprite is accepted here and gives an object named "Image".
  engine::ui::SceneNode node = engine::ui::SceneNode::Root(sprite ? sprite->name : "Image");
  auto* image = node.Add<engine::ui::Image>();
  node.transform()->SetParent(parent, false);
  engine::GameObject* object = node;
  image->SetSprite(sprite);
  // The native size comes from the sprite, so the sprite must be set first.
  image->SetNativeSize();
  object->transform()->SetLocalScale({1, 1, 1});
  return image;
}

void BaseController::TweenTime(int from, int to, engine::ui::Text* text, float time, float timeDelay) {
  CountOnLabel(from, to, text, time, timeDelay, [](int64_t value) { return FormatUtil::FormatTime(value, false); });
}

void BaseController::TweenNumber(int from, int to, engine::ui::Text* text, float time, std::string pre,
                                 float timeDelay) {
  // Despite its name, `pre` follows the number: 12 with "x" reads "12x".
  CountOnLabel(from, to, text, time, timeDelay,
               [pre = std::move(pre)](int64_t value) { return std::to_string(value) + pre; });
}
