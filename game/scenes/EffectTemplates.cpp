/*
 * Builds the two confetti bursts from one recipe, BuildBurst, which takes the numbers that differ
 * as a BurstLook. It creates the glow and pieces and hands them to ConfettiBurst, while
 * AutoDestroy on the same root ends the effect. RegisterEffects supplies the looks for a completed
 * bottle and for a win.
 */
#include <string>

#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneBuilder.h"
#include "game/scenes/Templates.h"
#include "game/ui/AutoDestroy.h"
#include "game/ui/ConfettiBurst.h"

using engine::ui::SceneNode;

namespace {

struct BurstLook {
  const char* name;
  int pieces;
  float pieceScale, radius, fall, time, life;
  const char* glow;
  float glowSize;
};

// A burst of confetti in the palette's colours around a glow, gone after its life.
engine::GameObject* BuildBurst(engine::Transform* parent, const BurstLook& look) {
  SceneNode root = SceneNode(engine::GameObject::CreateWith<engine::ui::RectTransform>(look.name, parent)).Size(0, 0);
  auto* burst = root.Add<ConfettiBurst>();
  burst->Radius = look.radius;
  burst->Fall = look.fall;
  burst->Time = look.time;
  // The life must outlast Time or the burst would be cut short; the looks below leave 0.4 and 0.6
  // to spare.
  root.Add<AutoDestroy>()->DestructionTime = look.life;
  // The glow is made before the pieces so that it lies behind them; a look with a null glow gets
  // none.
  if (look.glow) burst->Glow = root.Child("Glow").Size(look.glowSize, look.glowSize).Picture(look.glow);
  static const engine::Color kColors[] = {{0.95f, 0.32f, 0.59f}, {0.41f, 0.76f, 1.0f},  {0.98f, 0.84f, 0.29f},
                                          {0.60f, 0.84f, 0.36f}, {0.68f, 0.10f, 0.69f}, {0.97f, 0.63f, 0.21f}};
  for (int i = 0; i < look.pieces; ++i) {
    SceneNode piece = root.Child("Piece" + std::to_string(i)).Size(28 * look.pieceScale, 28 * look.pieceScale);
    // Stepping by 5 through six colours visits them all, in the order 0, 5, 4, 3, 2, 1, so shape
    // and colour run in opposite directions; the pairs repeat from piece 6.
    burst->Pieces.push_back(piece.Picture("Effect/confetti" + std::to_string(i % 6), kColors[(i * 5) % 6]));
  }
  return root;
}

}  // namespace

void templates::RegisterEffects() {
  engine::Prefab::Register(COMPLETE_EFFECT, [](engine::Transform* parent) {
    return BuildBurst(parent, {"CompleteEffect", 14, 0.9f, 150, 90, 0.8f, 1.2f, "Effect/sparkle", 320});
  });
  engine::Prefab::Register(WIN_EFFECT, [](engine::Transform* parent) {
    return BuildBurst(parent, {"WinEffect", 36, 1.3f, 520, 420, 1.6f, 2.2f, "Effect/sparkle", 520});
  });
}
