/*
 * Keeps the scene tree consistent while objects are created, moved, switched on or off and torn
 * down. An object is owned by one list, its parent's children or World's roots, and passes between
 * them as a unique_ptr. The cached _activeInHierarchy derives from the own flag and the parent's,
 * so SetActive and SetParent both finish in RefreshActiveInHierarchy, which gathers the changed
 * objects and hands them to World in one call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// The transform becomes the first entry of _components and _transform merely points at it, so the
// destructor's pop_back reaches it last. It bypasses Attach, so World gets no ComponentAttached
// call for it.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
  _transform = transform.get();
  _transform->_gameObject = this;
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, then components in reverse order of creation; the transform goes last.
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
  GameObject* raw = object.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    raw->_parent = p;
    // Under an inactive parent the new object starts inactive at once, without an
    // ActivationChanged call.
    raw->_activeInHierarchy = p->_activeInHierarchy;
    p->_children.push_back(std::move(object));
  } else {
    World::Get().AddRoot(std::move(object));
  }
  raw->_transform->MarkLayoutResized();
  return raw;
}

// The owner is set and the component stored before World hears of it, so code run from
// ComponentAttached can already reach the object and find the component.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->_gameObject = this;
  _components.push_back(std::move(component));
  _transform->MarkLayoutChanged();
  World::Get().ComponentAttached(raw);
}

void GameObject::DetachComponent(Component* component) {
  auto it = std::find_if(_components.begin(), _components.end(), [&](auto& c) { return c.get() == component; });
  if (it == _components.end()) return;
  // Erasing the owning pointer destroys the component, so the caller's pointer dangles from here
  // on.
  _components.erase(it);
  _transform->MarkLayoutChanged();
}

void GameObject::CollectActivationChange(bool becomesActive, std::vector<GameObject*>& out) {
  // An object changes state only if its own flag allows it; its subtree follows.
  if (becomesActive && !_activeSelf) return;
  // An object already in the wanted state ends the walk, as its subtree was settled together with
  // it.
  if (_activeInHierarchy == becomesActive) return;
  _activeInHierarchy = becomesActive;
  // Added before its children, so parents precede their descendants in the list.
  out.push_back(this);
  for (auto& child : _children) child->CollectActivationChange(becomesActive, out);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _transform->MarkLayoutResized();  // layout groups place only active children
  RefreshActiveInHierarchy();
}

// Brings activeInHierarchy in line with the own flag and the parent's, running the hooks of
// every object whose state changes.
void GameObject::RefreshActiveInHierarchy() {
  bool parentActive = !_parent || _parent->_activeInHierarchy;
  bool shouldBe = _activeSelf && parentActive;
  if (shouldBe == _activeInHierarchy) return;
  // The whole subtree has its new flags before ActivationChanged runs, so hooks see a settled
  // state.
  std::vector<GameObject*> changed;
  if (shouldBe) {
    CollectActivationChange(true, changed);
  } else {
    _activeInHierarchy = false;
    changed.push_back(this);
    for (auto& child : _children) child->CollectActivationChange(false, changed);
  }
  World::Get().ActivationChanged(changed, shouldBe);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  for (GameObject* p = parent; p; p = p->_parent)
    if (p == this) return;  // would make a cycle
  // The world pose is read while the object still hangs under its old parent, to be restored under
  // the new one.
  Vector3 worldPos = _transform->position();
  float worldRot = _transform->worldRotationZ();
  Vector3 worldScale = _transform->lossyScale();

  _transform->MarkLayoutPlaced();  // the old parent's layout loses a child
  std::unique_ptr<GameObject> self;
  if (_parent) {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = World::Get().TakeRoot(this);
  }
  _parent = parent;
  if (parent)
    parent->_children.push_back(std::move(self));
  else
    World::Get().AddRoot(std::move(self));

  if (worldPositionStays) {
    Vector3 parentScale = parent ? parent->_transform->lossyScale() : Vector3::one();
    float parentRot = parent ? parent->_transform->worldRotationZ() : 0.0f;
    // A world angle of 90 under a parent turned by 30 becomes a local 60.
    _transform->SetLocalRotationZ(worldRot - parentRot);
    // A world scale of 6 under a parent scale of 2 gives 3; under a parent scale of 0 it stays 6
    // instead of dividing by zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    _transform->SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                               safeDiv(worldScale.z, parentScale.z)});
    _transform->SetPosition(worldPos);
  }
  _transform->MarkLayoutResized();
  RefreshActiveInHierarchy();
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = _parent ? _parent->_children : World::Get().roots();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  _transform->MarkLayoutPlaced();
  if (!_parent) {
    auto self = World::Get().TakeRoot(this);
    World::Get().InsertRoot(std::move(self), index);
    return;
  }
  auto& siblings = _parent->_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
  auto self = std::move(*it);
  siblings.erase(it);
  // Clamped after the removal, so the size counts only the other siblings: among four children the
  // largest index is 3, and SetAsLastSibling's huge value lands there.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

std::string GameObject::path() const {
  if (!_parent) return _name;
  return _parent->path() + "/" + _name;
}

}  // namespace engine
