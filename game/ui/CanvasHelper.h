// Put on a UI canvas: on a wide screen it makes the canvas scale by height; it fits an optional
// panel to the screen's safe area (notches, rounded corners, system bars) and watches the screen
// for changes of orientation, safe area or resolution. All helpers share one watcher, the first
// one created, so the checks run once per frame however many canvases carry one.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/RunValue.h"
#include "engine/core/Screen.h"
#include "engine/ui/Event.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

class CanvasHelper : public engine::Behaviour {
 public:
  // The layout's size in layout units, as authored.
  static constexpr float SCREEN_GRAPHIC_WIDTH = 1080;
  static constexpr float SCREEN_GRAPHIC_HEIGHT = 1920;

  // True when the screen's width over its height, both in pixels, is more than 0.56.
  static bool WidePhone();
  // The screen's size in layout units: the layout's height kept on a wide screen, its width otherwise.
  static engine::Vector2 TrulySizeScreen();

  // The run's listeners (`onOrientationChange->AddListener(…)`): each boot starts with none.
  static inline engine::RunValue<engine::ui::Event<>, struct OrientationChangeTag> onOrientationChange;
  static inline engine::RunValue<engine::ui::Event<>, struct ResolutionChangeTag> onResolutionChange;
  // Whether the screen was landscape at the last orientation or resolution change.
  static bool isLandscape();

  // The panel fitted to the safe area; none fits nothing.
  engine::ui::RectTransform* SafeAreaTransform = nullptr;

  // The size delta of the first helper's own rectangle.
  static engine::Vector2 GetCanvasSize();
  // The size delta of the first safe-area panel among the helpers; the canvas size if none.
  static engine::Vector2 GetSafeAreaSize();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplySafeArea();
  static void OrientationChanged();
  static void ResolutionChanged();
  static void SafeAreaChanged();
  static void TakeScreenValues();

  // The screen values every helper shares; they live in the run's context and end with it.
  struct Shared;
  static Shared& shared();

  engine::ui::Canvas* canvas = nullptr;
  engine::ui::RectTransform* rectTransform = nullptr;
};
