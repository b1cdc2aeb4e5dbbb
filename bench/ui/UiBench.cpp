// The UI's per-frame costs on a screen of 500 elements: the layout pass of the whole screen
// (canvas, layout groups, scroll views), the pass of a still screen and of one moved element, a
// pointer raycast, layout and raycast together, and building the draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform* Box(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return rt;
}

// 500 elements: a background, then 20 rows of 24 (a horizontal row group of 8 buttons, each a
// button image with an icon and a label), and a masked grid.
struct Screen500 {
  int elements = 0;

  Screen500() {
    Engine::Reset();
    Screen::Reset();
    engine::tween::Install();
    engine::ui::Install();
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
    Add(Box("Background", root->transform(), {0, 0}, {1080, 1920}));
    for (int r = 0; r < 19; ++r) {
      RectTransform* row = Box("Row" + std::to_string(r), root->transform(), {0, 90.0f * r}, {1080, 90});
      auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
      group->SetSpacing(8);
      group->SetChildAlignment(TextAnchor::MiddleCenter);
      elements++;
      for (int b = 0; b < 8; ++b) {
        RectTransform* button = Add(Box("Button" + std::to_string(b), row, {}, {120, 80}));
        button->gameObject()->AddComponent<Button>();
        Add(Box("Icon", button, {10, 10}, {60, 60}))->GetComponent<Image>()->SetRaycastTarget(false);
        Text* label = Box("Label", button, {0, 0}, {120, 30})->gameObject()->AddComponent<Text>();
        label->SetText("Item " + std::to_string(b));
        label->SetRaycastTarget(false);
        elements++;
      }
    }
    RectTransform* view = Add(Box("View", root->transform(), {0, 1710}, {1080, 210}));
    view->gameObject()->AddComponent<Mask>();
    RectTransform* grid = Box("Grid", view, {0, 0}, {1080, 400});
    grid->gameObject()->AddComponent<GridLayoutGroup>()->SetCellSize({100, 100});
    elements++;
    while (elements < 500) Add(Box("Cell", grid, {}, {10, 10}));
    UpdateLayout();
  }

  RectTransform* Add(RectTransform* rt) {
    rt->gameObject()->AddComponent<Image>();
    elements++;
    return rt;
  }

  ~Screen500() { Engine::Reset(); }
};

void BM_Layout500(benchmark::State& state) {
  Screen500 screen;
  for (auto _ : state) {
    MarkAllLayout();
    UpdateLayout();
  }
  state.counters["elements"] = screen.elements;
}
BENCHMARK(BM_Layout500)->Unit(benchmark::kMicrosecond);

void BM_LayoutStill500(benchmark::State& state) {
  Screen500 screen;
  for (auto _ : state) UpdateLayout();
}
BENCHMARK(BM_LayoutStill500)->Unit(benchmark::kMicrosecond);

// The icon of one button moved each frame, as a pour moves one bottle.
void BM_LayoutOneMoved500(benchmark::State& state) {
  Screen500 screen;
  auto* row = World::Get().roots()[0]->children()[1].get();
  auto* icon = RectTransform::Of(row->children()[3]->children()[0]->transform());
  float x = 0;
  for (auto _ : state) {
    icon->SetAnchoredPosition({x += 1, 10});
    UpdateLayout();
  }
}
BENCHMARK(BM_LayoutOneMoved500)->Unit(benchmark::kMicrosecond);

void BM_Raycast500(benchmark::State& state) {
  Screen500 screen;
  Vector2 point{500, 700};
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast(point));
}
BENCHMARK(BM_Raycast500)->Unit(benchmark::kMicrosecond);

// The target figure: one layout pass and one raycast of the 500-element screen.
void BM_LayoutAndRaycast500(benchmark::State& state) {
  Screen500 screen;
  Vector2 point{500, 700};
  for (auto _ : state) {
    MarkAllLayout();
    UpdateLayout();
    benchmark::DoNotOptimize(EventSystem::Raycast(point));
  }
}
BENCHMARK(BM_LayoutAndRaycast500)->Unit(benchmark::kMicrosecond);

void BM_DrawList500(benchmark::State& state) {
  Screen500 screen;
  DrawList list;
  for (auto _ : state) {
    BuildDrawList(list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_DrawList500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
