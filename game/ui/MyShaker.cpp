/*
 * The shake routines and the pull in Update both work on the current local position, so jolts add
 * to whatever offset is left.
 */
#include "game/ui/MyShaker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/state/MotionSetting.h"

void MyShaker::Start() { _startPosition = transform()->localPosition(); }

void MyShaker::Update() {
  // Clamped so a long frame lands on the rest position instead of passing it: 0.2 s at speed 8
  // would give 1.6.
  const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * ReturnToNormalSpeed);
  const engine::Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition(p + (_startPosition - p) * k);
}

void MyShaker::Shake(float force, float duration, float damper) {
  if (!MotionSetting::Reduced()) StartCoroutine(_shake(force, duration, damper));
}

engine::Routine MyShaker::_shake(float force, float duration, float damper) {
  float time = 0;
  float f = force;
  while (time <= duration) {
    const float dx = engine::Random::Range(-f, f);
    const float dy = engine::Random::Range(-f, f);
    transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3{dx, dy, 0});
    // Applied per frame, not per second: 0.98 leaves about 55 % of the force after 30 frames.
    f *= damper;
    time += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}
