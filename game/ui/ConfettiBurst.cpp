/*
 * Start either hides everything under reduced motion or sets off independent tweens for the pieces
 * and the glow. Throw draws one random time per piece and cuts that piece's flight, fall, spin and
 * fade from it, so they end together.
 */
#include "game/ui/ConfettiBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/state/MotionSetting.h"

// Under reduced motion the pieces are not thrown and the glow does not flash.
void ConfettiBurst::Start() {
  const bool still = MotionSetting::Reduced();
  for (engine::ui::Image* piece : Pieces)
    if (piece) {
      if (still)
        piece->gameObject()->SetActive(false);
      else
        Throw(piece);
    }
  if (!Glow) return;
  if (still) return Glow->gameObject()->SetActive(false);
  Glow->transform()->SetLocalScale({0.3f, 0.3f, 1});
  engine::tween::Scale(Glow->transform(), 1.3f, Time * 0.6f);
  // With the default time of 0.9 s the glow swells for 0.54 s, and its fade runs from 0.27 s to
  // 0.81 s.
  engine::tween::Fade(Glow, 0, Time * 0.6f).Delay(Time * 0.3f);
}

void ConfettiBurst::Throw(engine::ui::Image* piece) const {
  const float angle = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
  const float distance = Radius * engine::Random::Range(0.45f, 1.0f);
  const float time = Time * engine::Random::Range(0.7f, 1.0f);
  engine::Transform* t = piece->transform();
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotationZ(engine::Random::Range(0.0f, 360.0f));
  // The flight takes 55 % of the time and the fall the rest: 0.44 s and 0.36 s for a time of 0.8
  // s.
  engine::tween::LocalMove(t, {std::cos(angle) * distance, std::sin(angle) * distance, 0}, time * 0.55f)
      .OnComplete([fall = Fall, time, ref = engine::Ref<engine::Transform>(t)] {
        // The piece may be destroyed during its flight, so the fall starts only if it still
        // exists.
        if (ref)
          engine::tween::LocalMoveY(ref.get(), ref->localPosition().y - fall, time * 0.45f).Ease(engine::Ease::InQuad);
      });
  engine::tween::LocalRotate(t, {0, 0, t->localRotationZ() + engine::Random::Range(-540.0f, 540.0f)}, time,
                             engine::RotateMode::FastBeyond360);
  engine::tween::Fade(piece, 0, time * 0.4f).Delay(time * 0.6f);
}
