/*
 * Finds the topmost canvas above an object and sizes that root to fill the view. Nested canvases
 * take their scale factor from the root and skip Refresh. Refresh runs on Awake and on enabling,
 * and the canvas's scaler calls it after a settings change.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutScreen.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->scaleFactor() : 1.0f;
}

// The screen height is held at 1 or more, so a zero-sized window cannot cause a division by zero.
float Canvas::worldPerLayoutUnit() const {
  float heightUnits = std::max(1, Screen::height()) / scaleFactor();
  return LayoutScreen::kWorldHeight / heightUnits;
}

Rect Canvas::pixelRect() const {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

void Canvas::Refresh() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  float scale = scaleFactor();
  Vector2 size{std::max(1, Screen::width()) / scale, std::max(1, Screen::height()) / scale};
  // With a 1920 pixel high screen and scale factor 2, the height is 960 units and k is 10 / 960.
  float k = LayoutScreen::kWorldHeight / size.y;
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetEulerAngles({0, 0, 0});
  // Dividing by the parent's scale makes the world scale come out as k; an axis with zero parent
  // scale keeps k itself.
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
  rt->SetLocalScale({safeDiv(k, parentScale.x), safeDiv(k, parentScale.y), 1});
  rt->SetPosition({0, 0, 0});
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() { Refresh(); }

}  // namespace engine::ui
