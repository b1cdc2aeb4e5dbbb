// A small fixture for UI tests: a fresh engine on the default 1080 × 1920 screen, a canvas, and
// boxes placed by their lower-left corner in the parent's rectangle (layout units).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/modules/Modules.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiScene : public ::testing::Test {
 public:
  void SetUp() override {
    Engine::Reset();
    Screen::Reset();
    InstallModules();
  }
  void TearDown() override {
    Engine::Reset();
    Screen::Reset();
    SpriteRegistry::Clear();
  }

  static void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Frame(1.0f / 60.0f);
  }

  static Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name);
    object->AddComponent<CanvasScaler>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    canvas->Refresh();
    return canvas;
  }

  // A box whose lower-left corner sits at (x, y) of the parent's rectangle, w × h in size.
  static RectTransform* Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(object->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return rt;
  }

  // Lower-left corner of a rectangle in its canvas's layout space (canvas lower-left = origin).
  static Vector2 LayoutMin(RectTransform* rt, Canvas* canvas) {
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector3 local = canvas->transform()->InverseTransformPoint(corners[0]);
    Rect c = canvas->rectTransform()->rect();
    return {local.x - c.x, local.y - c.y};
  }

  static const Sprite* TestSprite(const std::string& name, int w, int h, float border = 0) {
    Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    for (float& b : s.border) b = border;
    return SpriteRegistry::Register(s);
  }
};

}  // namespace uitest
