/*
 * Draws the two ends of a falling stream and the ripple under it by placing three images in world
 * space. Show takes fresh numbers on each call and keeps nothing between calls. Images that are
 * not set are skipped.
 */
#include "game/core/StreamEnds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/MotionSetting.h"

namespace {

// Puts `image` upright at (x, y), `width` wide in world units, keeping its picture's shape.
void Put(engine::ui::Image* image, float x, float y, float width, engine::Color color) {
  if (!image) return;
  engine::Transform* t = image->transform();
  const float perUnit = std::max(t->parent() ? t->parent()->lossyScale().x : 1.0f, 1e-6f);
  const float rectWidth = std::max(image->rectTransform()->rect().width, 1.0f);
  // The parent's scale is divided out so that width holds in world units: a width of 0.3, a rect
  // of 50 and a parent scale of 0.01 give 0.6. The lower bounds above keep the divisor from being
  // zero.
  const float scale = width / (rectWidth * perUnit);
  t->SetEulerAngles({0, 0, 0});
  t->SetLocalScale({scale, scale, 1});
  t->SetPosition({x, y, t->position().z});
  image->SetColor(color);
  if (!image->gameObject()->activeSelf()) image->gameObject()->SetActive(true);
}

void Off(engine::ui::Image* image) {
  if (image && image->gameObject()->activeSelf()) image->gameObject()->SetActive(false);
}

}  // namespace

void StreamEnds::Show(float x, float top, float bottom, float width, engine::Color color, bool landed) {
  Put(Head, x, bottom, width, color);
  Put(Tail, x, top, width, color);
  if (!landed) return Off(Splash);
  // The ripple breathes a little while the liquid lands, unless motion is reduced.
  const float breath = MotionSetting::Reduced() ? 0 : 0.12f * std::sin(engine::Time::time() * 17.0f);
  engine::Color foam = color;
  // Moves each channel 45% of the way to white, so 0.2 becomes 0.56; alpha stays as it was.
  foam.r = foam.r + (1 - foam.r) * 0.45f, foam.g = foam.g + (1 - foam.g) * 0.45f,
  foam.b = foam.b + (1 - foam.b) * 0.45f;
  Put(Splash, x, bottom, width * (3.2f + breath), foam);
}

void StreamEnds::Hide() {
  Off(Head);
  Off(Tail);
  Off(Splash);
}
