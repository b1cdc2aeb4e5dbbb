// The holder of the game's shared art (tube skins, theme backgrounds, the grey material) and the
// owner of the coin flight: a burst of coin pictures that spring out of a point, scatter and fly
// into the coin counter. Other screens read the sprites by item index.
#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/RunValue.h"
#include "game/ui/BaseController.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
class Material;
}  // namespace engine::ui

class DialogManager;

class PrefabController : public BaseController {
 public:
  const engine::ui::Material* GrayScaleMaterial = nullptr;
  const engine::ui::Material* NormalSpinMaterial = nullptr;
  std::vector<const engine::Sprite*> BottleSpritesNormal;
  std::vector<const engine::Sprite*> BottleSpritesFull;
  std::vector<const engine::Sprite*> BottleSpritesMask;
  std::vector<const engine::Sprite*> SpritesBackground;
  ::DialogManager* DialogManager = nullptr;

  // The run's holder of the shared art (the one on the service tree); null when none is awake.
  static PrefabController* Current() { return _current; }
  void Awake() override;
  void OnDestroy() override;

  // The sprite of item `index` of one of the arrays above; the placeholder when out of range.
  static const engine::Sprite* At(const std::vector<const engine::Sprite*>& sprites, int index);
  const engine::Sprite* Background(int theme) const { return At(SpritesBackground, theme); }

  // `num` coins spring out of `beginPos` (world), scatter and fly to `imageMoney`; `callback` runs
  // when the coin made last lands. Returns at once.
  void StartMoneyEffect(engine::Vector2 beginPos, engine::ui::Image* imageMoney, int num, engine::Action callback,
                        engine::Transform* parent);

  // Takes every coin still flying off the screen at once.
  void StopMoneyEffect();

 private:
  static inline engine::RunValue<PrefabController*, struct CurrentPrefabControllerTag> _current;
  std::vector<engine::Ref<engine::GameObject>> _coins;
  void FlyCoin(engine::ui::Image* coin, engine::Vector3 target, float targetScale, bool last,
               const engine::Action& callback);
};
