// A part attached to a GameObject; the object owns it and destroys it with itself.
// Shortcuts reach the owning object, its transform and sibling components.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* _gameObject = nullptr;
};

}  // namespace engine
