/*
 * Keeps canvases matched to the screen. Awake enters each helper in a list held by the run's
 * context, and Update of the helper at the front compares the live screen values with the stored
 * ones and calls the matching handler. The handlers store the new values before they invoke
 * listeners or refit panels, so one change is reported once. On mobile the orientation and the
 * safe area are compared, elsewhere the resolution.
 */
#include "game/ui/CanvasHelper.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::Vector2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool IsLandscape(engine::ScreenOrientation orientation) {
  return orientation == engine::ScreenOrientation::LandscapeLeft ||
         orientation == engine::ScreenOrientation::LandscapeRight;
}

}  // namespace

struct CanvasHelper::Shared {
  bool isLandscape = false;
  std::vector<CanvasHelper*> helpers;
  // Makes only the first helper take the starting values; a later one taking them again could
  // swallow a change not yet reported.
  bool screenChangeVarsInitialized = false;
  engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
  engine::Vector2 lastResolution{};
  engine::Rect lastSafeArea{};
};

CanvasHelper::Shared& CanvasHelper::shared() { return engine::Context::Get<Shared>(); }

bool CanvasHelper::isLandscape() { return shared().isLandscape; }

void CanvasHelper::TakeScreenValues() {
  Shared& s = shared();
  s.lastOrientation = engine::Screen::orientation();
  s.lastResolution = ScreenSize();
  s.lastSafeArea = engine::Screen::safeArea();
  s.screenChangeVarsInitialized = true;
}

bool CanvasHelper::WidePhone() {
  // The casts keep the ratio fractional. A 1080 by 1920 screen gives 0.5625 and counts as wide,
  // while 1080 by 2400 gives 0.45 and does not.
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) > 0.56f;
}

engine::Vector2 CanvasHelper::TrulySizeScreen() {
  float w = static_cast<float>(engine::Screen::width());
  float h = static_cast<float>(engine::Screen::height());
  // Both results keep the screen's aspect: 1536 by 2048 pixels is wide and gives 1440 by 1920,
  // while 720 by 1600 gives 1080 by 2400.
  if (WidePhone()) return {SCREEN_GRAPHIC_HEIGHT * w / h, SCREEN_GRAPHIC_HEIGHT};
  return {SCREEN_GRAPHIC_WIDTH, SCREEN_GRAPHIC_WIDTH * h / w};
}

void CanvasHelper::Awake() {
  std::vector<CanvasHelper*>& helpers = shared().helpers;
  if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
  canvas = GetComponent<engine::ui::Canvas>();
  rectTransform = engine::ui::RectTransform::Of(transform());
  if (!shared().screenChangeVarsInitialized) TakeScreenValues();
  // The layout fits inside the screen by width or by height, at start and after every resize.
  if (auto* scaler = GetComponent<engine::ui::CanvasScaler>()) scaler->SetFitInside(true);
}

void CanvasHelper::Start() { ApplySafeArea(); }

// The list holds plain pointers, so a helper has to leave it before it is gone. Removing the front
// one hands the screen checks to the next.
void CanvasHelper::OnDestroy() { std::erase(shared().helpers, this); }

void CanvasHelper::ApplySafeArea() {
  if (!SafeAreaTransform) return;
  const engine::Rect safe = engine::Screen::safeArea();
  const engine::Rect pixels = canvas ? canvas->pixelRect() : engine::Rect(0, 0, ScreenSize().x, ScreenSize().y);
  // At least one pixel, so an empty canvas does not lead to a division by zero.
  const float width = std::max(1.0f, pixels.width), height = std::max(1.0f, pixels.height);
  // Anchors are fractions of the canvas: a safe area from y 100 with height 2200 on a canvas 2400
  // high gives about 0.042 and 0.958.
  SafeAreaTransform->SetAnchors({safe.x / width, safe.y / height},
                                {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

void CanvasHelper::Update() {
  const Shared& s = shared();
  if (s.helpers.empty() || s.helpers.front() != this) return;
  if (engine::Application::isMobilePlatform()) {
    if (engine::Screen::orientation() != s.lastOrientation) OrientationChanged();
    if (engine::Screen::safeArea() != s.lastSafeArea) SafeAreaChanged();
  } else if (ScreenSize() != s.lastResolution) {
    ResolutionChanged();
  }
}

void CanvasHelper::OrientationChanged() {
  Shared& s = shared();
  s.lastOrientation = engine::Screen::orientation();
  s.lastResolution = ScreenSize();
  s.isLandscape = IsLandscape(s.lastOrientation);
  onOrientationChange->Invoke();
}

void CanvasHelper::ResolutionChanged() {
  const engine::Vector2 size = ScreenSize();
  Shared& s = shared();
  if (size == s.lastResolution) return;
  s.lastResolution = size;
  s.isLandscape = size.x > size.y;
  onResolutionChange->Invoke();
}

void CanvasHelper::SafeAreaChanged() {
  const engine::Rect safe = engine::Screen::safeArea();
  Shared& s = shared();
  if (safe == s.lastSafeArea) return;
  s.lastSafeArea = safe;
  // Walks a copy, so a change to the list during refitting cannot invalidate the loop.
  for (CanvasHelper* helper : std::vector<CanvasHelper*>(s.helpers)) helper->ApplySafeArea();
}

engine::Vector2 CanvasHelper::GetCanvasSize() {
  const std::vector<CanvasHelper*>& helpers = shared().helpers;
  if (helpers.empty() || !helpers.front()->rectTransform) return {};
  return helpers.front()->rectTransform->sizeDelta();
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
  for (CanvasHelper* helper : shared().helpers)
    if (helper->SafeAreaTransform) return helper->SafeAreaTransform->sizeDelta();
  return GetCanvasSize();
}
