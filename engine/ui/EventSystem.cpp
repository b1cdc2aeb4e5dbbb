/*
 * Turns queued pointer input into handler calls on UI objects. Each pointer id keeps its own state
 * from press to release: a press raycasts and remembers which objects take the press and the drag,
 * moves may turn it into a drag, and a release sends the up, click and end-drag events. Raycasts
 * walk the UI tree in draw order and pick the last hit, which lies on top. Along the way the paths
 * of the objects involved are recorded as the pointer's outcome, to be read after processing.
 */
#include "engine/ui/EventSystem.h"

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Context.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutScreen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {

struct PointerInput {
  PointerAction action;
  Vector2 position;
  int pointerId;
};

// Lives on between inputs: the position is kept after a release so that the next move can compute
// its delta, while the object references are cleared.
struct PointerState {
  PointerEventData data;
  bool pressed = false;
};

struct State {
  std::vector<PointerInput> queue;
  std::unordered_map<int, PointerState> pointers;
  std::unordered_map<int, EventSystem::Outcome> outcomes;
  float dragThreshold = 10;
};

State& state() { return Context::Get<State>(); }

// Tests in the rectangle's own space, so rotated and scaled elements work. A placement that cannot
// be inverted, such as one scaled to zero, is never hit.
bool InRect(const Affine& world, const Rect& rect, Vector3 point) {
  Affine inverse;
  if (!InvertPlacement(world, inverse)) return false;
  Vector3 local = inverse.Apply(point);
  return rect.Contains({local.x, local.y});
}

// Collects the raycast targets under a world point in draw order, honouring masks.
class RaycastVisitor final : public UiTreeVisitor {
 public:
  explicit RaycastVisitor(Vector3 point) : _point(point) {}
  void OnGraphic(Graphic* graphic, const Affine& world, const Rect& rect, bool) override {
    if (!graphic->raycastTarget() || _outsideMasks > 0 || !InRect(world, rect, _point)) return;
    GameObject* object = graphic->gameObject();
    // Several graphics of one object that follow each other in draw order count as one hit.
    if (hits.empty() || hits.back() != object) hits.push_back(object);
  }
  void OnMaskBegin(Mask*, const Affine& world, const Rect& rect) override {
    bool inside = InRect(world, rect, _point);
    // Each mask's result is stacked so that OnMaskEnd undoes exactly what its begin added. With
    // nested masks, the point must be inside all of them for a graphic to be hit.
    _masks.push_back(inside);
    if (!inside) _outsideMasks++;
  }
  void OnMaskEnd(Mask*) override {
    if (!_masks.back()) _outsideMasks--;
    _masks.pop_back();
  }
  std::vector<GameObject*> hits;

 private:
  Vector3 _point;
  std::vector<bool> _masks;
  int _outsideMasks = 0;
};

std::optional<std::string> PathOf(GameObject* object) {
  if (!object) return std::nullopt;
  return object->path();
}

// Sends an event to every accepting handler component of `target`; true when one took it.
template <class H, class F>
bool Execute(GameObject* target, F call) {
  if (!target) return false;
  // Handlers may add or remove components while they run, so the loop goes over its own list of
  // references rather than the live one.
  std::vector<Ref<Component>> components;
  for (auto& c : target->components()) components.emplace_back(c.get());
  bool handled = false;
  for (auto& ref : components) {
    Component* c = ref.get();
    auto* handler = dynamic_cast<H*>(c);
    // Checked right before each call, so a component that an earlier handler disabled is skipped,
    // as is a reference that has become null.
    if (!handler || !EventSystem::Accepts(c)) continue;
    call(*handler);
    handled = true;
  }
  return handled;
}

// Sends the event to the nearest handler from `start` upwards; returns the object that took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F call) {
  GameObject* target = EventSystem::GetEventHandler<H>(start);
  if (target) Execute<H>(target, call);
  return target;
}

void UpdatePosition(PointerEventData& data, Vector2 position) {
  // The delta needs the old position, so it must be taken before the position is overwritten.
  data.delta = position - data.position;
  data.position = position;
  float scale = LayoutScreen::ScaleFactor();
  data.layoutPosition = position / scale;
  data.layoutDelta = data.delta / scale;
}

void Press(PointerState& s, int pointerId, Vector2 position) {
  PointerEventData& data = s.data;
  data = PointerEventData{};
  data.pointerId = pointerId;
  UpdatePosition(data, position);
  // The fresh data starts at position zero, so UpdatePosition has just produced a false jump from
  // there; a press reports no movement.
  data.delta = {};
  data.layoutDelta = {};
  data.pressPosition = position;
  GameObject* hit = EventSystem::Raycast(position);
  data.pointerCurrentRaycast = hit;
  data.rawPointerPress = hit;
  data.eligibleForClick = true;
  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // When no object handles the press itself, the nearest click handler holds it, so that Release
  // can match it for the click.
  if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
  data.pointerPress = pressed;
  data.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(hit);
  s.pressed = true;
}

// A pointer moving with nothing pressed (a mouse passing over the window) costs no raycast: nothing
// reacts to hovering.
void Move(PointerState& s, Vector2 position) {
  PointerEventData& data = s.data;
  UpdatePosition(data, position);
  if (!s.pressed) return;
  data.pointerCurrentRaycast = EventSystem::Raycast(position);
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  float threshold = state().dragThreshold;
  Vector2 moved = position - data.pressPosition;
  // Compares squares to avoid a root. With threshold 10, a move of (6, 8) gives 36 + 64 = 100 and
  // starts the drag.
  if (!data.dragging && moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
    // The drag begins where the finger went down, so what follows the finger moves all the way.
    PointerEventData begin = data;
    // Only the copy is put back to the press position; `data` keeps the current one for the OnDrag
    // that follows in this same move.
    UpdatePosition(begin, data.pressPosition);
    begin.delta = begin.layoutDelta = {};
    state().outcomes[data.pointerId].drag = PathOf(drag);
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    data.dragging = true;
  }
  if (!data.dragging) return;
  // A drag taken by another object, such as a list around a button, ends the press early: the
  // pressed object gets its up event now and no click later. When one object holds both, it keeps
  // the press and can still be clicked on release.
  if (data.pointerPress.get() != drag) {
    Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
  }
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Ends a press; with `click`, the object under the release gets the click if it took the press.
std::optional<std::string> Release(PointerState& s, bool click) {
  PointerEventData& data = s.data;
  std::optional<std::string> outcome;
  if (!s.pressed) {
    // A release without a press sends no events, but still reports what lies under the pointer.
    if (click) outcome = PathOf(EventSystem::Raycast(data.position));
    return outcome;
  }
  GameObject* pressed = data.pointerPress.get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (click) {
    GameObject* hit = EventSystem::Raycast(data.position);
    data.pointerCurrentRaycast = hit;
    GameObject* clickHandler = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    // The click needs the release to resolve to the same object as the press. Releasing over a
    // child of it still counts, because the handler search goes upwards.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
      // The path is read before the handler runs, since a click may move or destroy the object.
      outcome = PathOf(pressed);
      Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else {
      outcome = PathOf(hit);
    }
  }
  // The end of the drag comes after the up and click events, and is also sent when the press is
  // cancelled.
  if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
  s.pressed = false;
  return outcome;
}

void Handle(const PointerInput& input) {
  State& st = state();
  // References into an unordered_map survive the insertion of other entries, so `s` and `outcome`
  // stay valid if handlers cause more pointers to be added.
  PointerState& s = st.pointers[input.pointerId];
  EventSystem::Outcome& outcome = st.outcomes[input.pointerId];
  switch (input.action) {
    case PointerAction::Down:
      // A second press without a release between them first closes the old one, without a click,
      // so its handlers still get their up and end-drag events.
      if (s.pressed) Release(s, false);
      outcome.drag = std::nullopt;
      Press(s, input.pointerId, input.position);
      // Falls back to the object hit when none took the press.
      outcome.press = PathOf(s.data.pointerPress.get() ? s.data.pointerPress.get() : s.data.rawPointerPress.get());
      break;
    case PointerAction::Move:
      s.data.pointerId = input.pointerId;
      Move(s, input.position);
      break;
    case PointerAction::Up:
      s.data.pointerId = input.pointerId;
      // An up event at a new place first counts as a move, so a drag receives its last step, or
      // even begins, before it ends.
      if (s.data.position != input.position) Move(s, input.position);
      outcome.release = Release(s, true);
      break;
    case PointerAction::Cancel:
      Release(s, false);
      outcome.release = std::nullopt;
      break;
  }
}

}  // namespace

void EventSystem::QueuePointer(PointerAction action, Vector2 screenPixels, int pointerId) {
  state().queue.push_back({action, screenPixels, pointerId});
}

void EventSystem::QueuePointerLayout(PointerAction action, Vector2 layout, int pointerId) {
  QueuePointer(action, LayoutScreen::LayoutToScreen(layout), pointerId);
}

bool EventSystem::HasQueued() { return !state().queue.empty(); }

void EventSystem::ProcessQueued() {
  // The queue is emptied before handling, so input that a handler queues waits for the next call
  // instead of changing the list being walked.
  auto queue = std::move(state().queue);
  state().queue.clear();
  for (auto& input : queue) Handle(input);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPixels) {
  RaycastVisitor visitor(LayoutScreen::ScreenToWorld(screenPixels));
  WalkUi(visitor);
  // Draw order is back to front, so reversing it puts the topmost object first.
  std::vector<GameObject*> hits(visitor.hits.rbegin(), visitor.hits.rend());
  return hits;
}

GameObject* EventSystem::Raycast(Vector2 screenPixels) {
  RaycastVisitor visitor(LayoutScreen::ScreenToWorld(screenPixels));
  WalkUi(visitor);
  return visitor.hits.empty() ? nullptr : visitor.hits.back();
}

float EventSystem::pixelDragThreshold() { return state().dragThreshold; }
// Negative values and NaN become 0, and then the first move of a press on a drag handler starts a
// drag, even with no distance covered.
void EventSystem::SetPixelDragThreshold(float pixels) { state().dragThreshold = pixels > 0 ? pixels : 0; }

bool EventSystem::IsPointerPressed(int pointerId) {
  // Uses find rather than the index operator so that asking about an unknown pointer does not
  // create an entry for it.
  auto it = state().pointers.find(pointerId);
  return it != state().pointers.end() && it->second.pressed;
}

EventSystem::Outcome EventSystem::LastOutcome(int pointerId) {
  auto it = state().outcomes.find(pointerId);
  return it == state().outcomes.end() ? Outcome{} : it->second;
}

bool EventSystem::Accepts(Component* component) {
  if (!component) return false;
  // A Behaviour must itself be enabled; other components have no such switch here and only need an
  // active object.
  if (auto* b = dynamic_cast<Behaviour*>(component)) return b->isActiveAndEnabled();
  return component->gameObject()->activeInHierarchy();
}

}  // namespace engine::ui
