// Object templates ("prefabs"): a function registered under a resource path that builds one object
// tree and returns its root. Copying a template builds it afresh, with Awake/OnEnable run after the
// builder has wired every field, as when a scene loads.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// A reference to a template, as a field that an editor would have wired.
struct PrefabRef {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
};

class Prefab {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;
  static void Register(std::string path, Builder builder);
  static bool Exists(std::string_view path);
  // Builds a copy under `parent` (a scene root when null); nullptr and one log line if unknown.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  static GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr) {
    return Instantiate(prefab.path, parent);
  }
};

}  // namespace engine
