/*
 * Scrolls two wave images side by side and switches the whole effect on and off. Start measures
 * the first image and lines both up, Update moves them by Velocity and sends the one that has
 * passed out on the left to the back, and Hide fades both before the object goes inactive. Without
 * both images the scrolling is skipped.
 */
#include "game/core/WaterEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void WaterEffect::Start() {
  if (!ImageWave1 || !ImageWave2) return;
  _WWave = ImageWave1->rectTransform()->rect().width;
  const float y = ImageWave1->transform()->localPosition().y;
  ImageWave1->transform()->SetLocalPosition({0, y, 0});
  ImageWave2->transform()->SetLocalPosition({_WWave - 1, y, 0});
}

void WaterEffect::Update() {
  if (!ImageWave1 || !ImageWave2) return;
  engine::Transform* wave1 = ImageWave1->transform();
  engine::Transform* wave2 = ImageWave2->transform();
  const float dx = Velocity * engine::Time::deltaTime();
  engine::Vector3 p1 = wave1->localPosition(), p2 = wave2->localPosition();
  wave1->SetLocalPosition({p1.x + dx, p1.y, p1.z});
  wave2->SetLocalPosition({p2.x + dx, p2.y, p2.z});
  p1 = wave1->localPosition();
  p2 = wave2->localPosition();
  // With a width of 200 the waves start at 0 and 199. When the first reaches -200 the second is at
  // -1, so the first goes to 198, overlapping its neighbour by one unit. Only the left side is
  // tested, so this serves a negative Velocity.
  if (p1.x <= -_WWave) {
    wave1->SetLocalPosition({p2.x + _WWave - 1, p1.y, 0});
    // Read again, because the second wave's test below places it relative to the first.
    p1 = wave1->localPosition();
  }
  if (p2.x <= -_WWave) wave2->SetLocalPosition({p1.x + _WWave - 1, p1.y, 0});
}

void WaterEffect::SetColor(engine::Color color) {
  if (ImageWave1) ImageWave1->SetColor(color);
  if (ImageWave2) ImageWave2->SetColor(color);
}

// A fade still running from the last Hide would hide the surface in the middle of the new flow:
// showing stops it.
void WaterEffect::Show() {
  gameObject()->SetActive(true);
  if (!ImageWave1) return;
  engine::tween::KillAll(ImageWave1);
  if (ImageWave2) engine::tween::KillAll(ImageWave2);
  engine::Color c = ImageWave1->color();
  ImageWave1->SetColor({c.r, c.g, c.b, 1});
  if (ImageWave2) ImageWave2->SetColor({c.r, c.g, c.b, 1});
}

void WaterEffect::Hide() {
  // With no first wave there is no fade whose end could switch the object off, so it goes at once.
  if (!ImageWave1) {
    gameObject()->SetActive(false);
    return;
  }
  if (ImageWave2) engine::tween::Fade(ImageWave2, 0, 0.15f).Ease(engine::Ease::Linear);
  engine::Ref<engine::GameObject> self(gameObject());
  engine::tween::Fade(ImageWave1, 0, 0.15f).Ease(engine::Ease::Linear).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}
