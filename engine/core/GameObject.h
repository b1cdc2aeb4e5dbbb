// An object of the scene: a name, an active flag, a parent, ordered children and components.
// It owns its children and components; activation changes run the behaviours' hooks in order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class Behaviour;

class GameObject final : public Object {
 public:
  // Creates an active object with a plain Transform, as a child of `parent` or as a scene root.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Creates an object whose transform is of type T (a layout rectangle, for example).
  template <class T>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    return CreateWithTransform(std::move(name), std::make_unique<T>(), parent);
  }
  static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  ~GameObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Transform* transform() const { return _transform; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // True once Destroy has been asked for; the object stays usable until the end of the frame.
  bool destroyRequested() const { return _destroyRequested; }
  // True for a root kept alive across scene loads (DontDestroyOnLoad).
  bool keptAcrossLoads() const { return _dontDestroyOnLoad; }

  GameObject* parent() const { return _parent; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    return out;
  }
  // Depth-first, this object first; inactive objects only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : _children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Path of names from the root, joined by '/'.
  std::string path() const;

 private:
  friend class World;
  friend class Object;
  GameObject(std::string name, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component);
  void DetachComponent(Component* component);
  void RefreshActiveInHierarchy();
  void CollectActivationChange(bool becomesActive, std::vector<GameObject*>& out);

  std::string _name;
  Transform* _transform = nullptr;
  GameObject* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyRequested = false;
  bool _dontDestroyOnLoad = false;
};

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
