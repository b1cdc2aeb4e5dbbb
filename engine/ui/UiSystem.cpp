#include "engine/ui/UiSystem.h"

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {

DrawList& current() { return Context::Get<DrawList>(); }

Backdrop& backdrop() { return Context::Get<Backdrop>(); }

class DrawVisitor final : public UiTreeVisitor {
 public:
  explicit DrawVisitor(DrawList& out) : _out(out) {}
  void OnGraphic(Graphic* graphic, const Affine& world, const Rect& rect, bool drawn) override {
    if (!drawn) return;
    graphic->AppendDrawItems(world, rect, _out.items);
    _out.Seal();
  }
  void OnMaskBegin(Mask* mask, const Affine& world, const Rect& rect) override {
    DrawItem item = mask->image()->MaskItem(world, rect, DrawKind::MaskBegin);
    item.maskDepth = static_cast<int>(_open.size()) + 1;
    _out.items.push_back(item);
    _out.Seal();
    _open.push_back(std::move(item));
  }
  void OnMaskEnd(Mask*) override {
    DrawItem item = std::move(_open.back());
    _open.pop_back();
    item.kind = DrawKind::MaskEnd;
    _out.items.push_back(std::move(item));
    _out.Seal();
  }

 private:
  DrawList& _out;
  std::vector<DrawItem> _open;
};

void LayOut(GameObject* object) {
  if (!object->activeInHierarchy()) return;
  if (auto* rt = RectTransform::Of(object->transform())) {
    const RectTransform::UiParts& parts = rt->uiParts();
    if (parts.canvas && parts.canvas->enabled()) parts.canvas->Refresh();
    for (LayoutGroup* group : parts.groups)
      if (group->enabled()) group->SetLayout();
    if (parts.scroll && parts.scroll->enabled()) parts.scroll->ClampContent();
  }
  for (auto& child : object->children()) LayOut(child.get());
}

}  // namespace

void Install() {
  Engine::InstallModule("ui", [] {
    Engine::AddPhase(Phase::Input, [] { EventSystem::ProcessQueued(); });
    Engine::AddPhase(Phase::Layout, [] { UpdateLayout(); });
    Engine::AddPhase(Phase::Draw, [] { BuildDrawList(current()); });
  });
}

void UpdateLayout() {
  for (auto& root : World::Get().roots()) LayOut(root.get());
}

void BuildDrawList(DrawList& out) {
  out.Clear();
  out.backdrop = backdrop();
  DrawVisitor visitor(out);
  WalkUi(visitor);
}

const DrawList& CurrentDrawList() { return current(); }

void SetBackdrop(const Backdrop& set) { backdrop() = set; }

}  // namespace engine::ui
