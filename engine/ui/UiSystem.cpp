#include "engine/ui/UiSystem.h"

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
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
  DrawVisitor(DrawList& out, std::vector<DrawItem>& open) : _out(out), _open(open) { _open.clear(); }
  void OnGraphic(Graphic* graphic, const Affine& world, const Rect& rect, bool drawn) override {
    if (!drawn) return;
    graphic->AppendDrawItems(world, rect, _out);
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
  std::vector<DrawItem>& _open;  // the masks open at this point of the walk
};

// What the layout passes have done, and the screen the last one laid out for.
struct LayoutState {
  LayoutCounters counters;
  int screenWidth = -1, screenHeight = -1;
};

LayoutState& layoutState() {
  static LayoutState state;
  return state;
}

// Lays out the marked part of the tree below `object`: a marked object runs its canvas and layout
// groups, every object on the way to a mark clamps its scroll view (its content may have moved),
// and below a resized object everything lays out. Marks made while the pass runs (a group placing
// its children) reach the objects ahead of it in this pass or mark the next one.
void LayOut(GameObject* object, bool all) {
  Transform* t = object->transform();
  const unsigned char marks = t->layoutMarks();
  if (!all && marks == 0) return;
  t->ClearLayoutMarks();
  if (!object->activeInHierarchy()) return;  // activation marks it again
  ++layoutState().counters.nodes;
  all = all || (marks & Transform::kLayoutSubtree) != 0;
  if (auto* rt = RectTransform::Of(t)) {
    const RectTransform::UiParts& parts = rt->uiParts();
    if (all || (marks & Transform::kLayoutSelf) != 0) {
      if (parts.canvas && parts.canvas->enabled()) parts.canvas->Refresh();
      for (LayoutGroup* group : parts.groups)
        if (group->enabled()) group->SetLayout();
    }
    if (parts.scroll && parts.scroll->enabled()) parts.scroll->ClampContent();
  }
  for (auto& child : object->children()) LayOut(child.get(), all);
}

void MarkScreenChange() {
  LayoutState& state = layoutState();
  if (state.screenWidth == Screen::width() && state.screenHeight == Screen::height()) return;
  state.screenWidth = Screen::width();
  state.screenHeight = Screen::height();
  MarkAllLayout();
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
  MarkScreenChange();
  // A pass's own changes (children placed anew) settle in the passes after it, in this frame.
  constexpr int kMaxPasses = 4;
  for (int pass = 0; pass < kMaxPasses && Transform::layoutPending(); ++pass) {
    Transform::ClearLayoutPending();
    ++layoutState().counters.passes;
    const auto& roots = World::Get().roots();
    for (std::size_t i = 0; i < roots.size(); ++i) LayOut(roots[i].get(), false);
  }
}

void MarkAllLayout() {
  for (auto& root : World::Get().roots()) root->transform()->MarkLayoutResized();
}

LayoutCounters layoutCounters() { return layoutState().counters; }

void BuildDrawList(DrawList& out) {
  out.Clear();
  out.backdrop = backdrop();
  static std::vector<DrawItem> open;  // kept across frames, as the list's own vectors are
  DrawVisitor visitor(out, open);
  WalkUi(visitor);
}

const DrawList& CurrentDrawList() { return current(); }

void SetBackdrop(const Backdrop& set) { backdrop() = set; }

}  // namespace engine::ui
