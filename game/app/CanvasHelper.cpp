/*
 * Fits each canvas's safe-area rectangle to the screen and tells listeners when the screen
 * changes. The list of helpers and the last seen screen values are shared by all instances. Only
 * the first helper in the list polls the screen, so one change raises one event however many
 * canvases exist. Awake joins the list and OnDestroy leaves it, which hands the polling to the
 * next helper.
 */
#include "game/app/CanvasHelper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/app/GameController.h"

namespace {

engine::Vector2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool IsLandscape(engine::ScreenOrientation orientation) {
  return orientation == engine::ScreenOrientation::LandscapeLeft ||
         orientation == engine::ScreenOrientation::LandscapeRight;
}

}  // namespace

// An engine shutdown ends the process's screen state: the next run starts afresh.
void CanvasHelper::ResetShared() {
  _isLandscape = false;
  helpers.clear();
  screenChangeVarsInitialized = false;
  lastOrientation = engine::ScreenOrientation::Portrait;
  lastResolution = {};
  lastSafeArea = {};
}

// Sets the baseline that Update compares against, so the values present at startup do not count as
// a change.
void CanvasHelper::TakeScreenValues() {
  lastOrientation = engine::Screen::orientation();
  lastResolution = ScreenSize();
  lastSafeArea = engine::Screen::safeArea();
  screenChangeVarsInitialized = true;
}

void CanvasHelper::Awake() {
  if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
  canvas = GetComponent<engine::ui::Canvas>();
  rectTransform = engine::ui::RectTransform::Of(transform());
  // Only the first helper to wake takes the baseline; a later one would otherwise swallow a change
  // not yet reported.
  if (!screenChangeVarsInitialized) TakeScreenValues();
  if (GameController::WidePhone())
    if (auto* scaler = GetComponent<engine::ui::CanvasScaler>()) scaler->SetMatchWidthOrHeight(1);
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::OnDestroy() { std::erase(helpers, this); }

void CanvasHelper::ApplySafeArea() {
  if (!SafeAreaTransform) return;
  const engine::Rect safe = engine::Screen::safeArea();
  // Without a canvas the whole screen serves as the reference area.
  const engine::Rect pixels = canvas ? canvas->pixelRect() : engine::Rect(0, 0, ScreenSize().x, ScreenSize().y);
  // The floor of 1 keeps the divisions below from dividing by zero on an empty canvas.
  const float width = std::max(1.0f, pixels.width), height = std::max(1.0f, pixels.height);
  // Anchors are fractions of the canvas: on a height of 2000, a safe area starting at 100 and 1800
  // high gives 0.05 and 0.95.
  SafeAreaTransform->SetAnchors({safe.x / width, safe.y / height},
                                {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

void CanvasHelper::Update() {
  if (helpers.empty() || helpers.front() != this) return;
  if (engine::Application::isMobilePlatform()) {
    if (engine::Screen::orientation() != lastOrientation) OrientationChanged();
    if (engine::Screen::safeArea() != lastSafeArea) SafeAreaChanged();
  } else if (ScreenSize() != lastResolution) {
    ResolutionChanged();
  }
}

void CanvasHelper::OrientationChanged() {
  // The stored values are updated before the event, so listeners see the new state and the next
  // Update does not report the same change again.
  lastOrientation = engine::Screen::orientation();
  lastResolution = ScreenSize();
  _isLandscape = IsLandscape(lastOrientation);
  onOrientationChange.Invoke();
}

void CanvasHelper::ResolutionChanged() {
  const engine::Vector2 size = ScreenSize();
  if (size == lastResolution) return;
  lastResolution = size;
  // A square window counts as portrait.
  _isLandscape = size.x > size.y;
  onResolutionChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
  const engine::Rect safe = engine::Screen::safeArea();
  if (safe == lastSafeArea) return;
  lastSafeArea = safe;
  // The loop walks a copy, so a change to `helpers` during a call cannot invalidate the iteration.
  for (CanvasHelper* helper : std::vector<CanvasHelper*>(helpers)) helper->ApplySafeArea();
}

engine::Vector2 CanvasHelper::GetCanvasSize() {
  // With no helper, or a first one lacking a RectTransform, the result is a default vector.
  if (helpers.empty() || !helpers.front()->rectTransform) return {};
  return helpers.front()->rectTransform->sizeDelta();
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
  for (CanvasHelper* helper : helpers)
    if (helper->SafeAreaTransform) return helper->SafeAreaTransform->sizeDelta();
  return GetCanvasSize();
}
