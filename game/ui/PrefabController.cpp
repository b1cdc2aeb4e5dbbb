/*
 * Hands out shared sprites and runs the coin burst. StartMoneyEffect copies the counter's picture
 * once per coin and gives each copy its own tween sequence through FlyCoin; _coins keeps a
 * reference to each, so that StopMoneyEffect can remove those still in flight.
 */
#include "game/ui/PrefabController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"

const engine::Sprite* PrefabController::At(const std::vector<const engine::Sprite*>& sprites, int index) {
  // An index within range can still hold a null entry, which gets the placeholder too.
  if (index < 0 || index >= static_cast<int>(sprites.size()) || !sprites[static_cast<std::size_t>(index)])
    return engine::SpriteRegistry::Placeholder();
  return sprites[static_cast<std::size_t>(index)];
}

void PrefabController::Awake() { _current = this; }

void PrefabController::OnDestroy() {
  // A newer holder may have awoken before this one is destroyed, and its registration must stay.
  if (_current == this) _current = nullptr;
}

void PrefabController::StartMoneyEffect(engine::Vector2 beginPos, engine::ui::Image* imageMoney, int num,
                                        engine::Action callback, engine::Transform* parent) {
  // Raised before the check, so listeners hear it even when no coin is made; in that case callback
  // is not run.
  GameEvents::Raise(CoinsFlew{});
  if (!imageMoney || num <= 0) return;
  const engine::Vector3 target = imageMoney->transform()->position();
  const float targetScale = imageMoney->transform()->localScale().x;
  const engine::Vector2 size = imageMoney->rectTransform()->size();
  // Landed coins destroy themselves; dropping their dead references here keeps the list from
  // growing with every burst.
  std::erase_if(_coins, [](const engine::Ref<engine::GameObject>& c) { return !c; });
  for (int i = 0; i < num; ++i) {
    engine::ui::Image* coin = CreateImage(imageMoney->sprite(), parent);
    _coins.emplace_back(coin->gameObject());
    coin->SetRaycastTarget(false);
    coin->SetNativeSize();
    coin->SetPreserveAspect(true);
    coin->rectTransform()->SetSizeDelta(size);
    coin->transform()->SetPosition({beginPos.x, beginPos.y, 0});
    coin->transform()->SetLocalScale({0, 0, 0});
    // Flight times are random, so the coin made last can land before others: callback does not
    // mean that all have arrived.
    FlyCoin(coin, target, targetScale, i == num - 1, callback);
  }
}

void PrefabController::StopMoneyEffect() {
  for (const auto& coin : _coins)
    if (coin) {
      engine::tween::KillAll(coin->transform());
      engine::Object::Destroy(coin.get());
    }
  _coins.clear();
}

void PrefabController::FlyCoin(engine::ui::Image* coin, engine::Vector3 target, float targetScale, bool last,
                               const engine::Action& callback) {
  engine::Transform* t = coin->transform();
  engine::Ref<engine::GameObject> object(coin->gameObject());
  const engine::Vector3 scatter{static_cast<float>(engine::Random::Range(-350, 350)),
                                static_cast<float>(engine::Random::Range(-150, 150)), 0};
  const engine::Vector3 local = t->localPosition();
  // The steps run one after another, except the 0.2 s growth, which its callback starts alongside
  // the scatter move. The total is 0.1 + (0.1 to 0.5) + 0.2 + (0.7 to 1.0) + 0.1, so 1.2 to 1.9 s.
  engine::tween::NewSequence()
      .Target(t)
      .AppendInterval(0.1f)
      .AppendCallback([object] {
        if (object) engine::tween::Scale(object->transform(), 1.0f, 0.2f);
      })
      .Append(engine::tween::LocalMove(t, {local.x + scatter.x, local.y + scatter.y, local.z},
                                       engine::Random::Range(0.1f, 0.5f)))
      .AppendInterval(0.2f)
      .Append(engine::tween::Move(t, target, 0.7f + engine::Random::Range(0.0f, 0.3f)))
      .Append(engine::tween::Scale(t, targetScale, 0.1f))
      .OnComplete([object, last, callback] {
        // The callback may itself clear the coins, so the object is tested only after it.
        if (last && callback) callback();
        if (object) engine::Object::Destroy(object.get());
      });
}
