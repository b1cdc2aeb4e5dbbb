/*
 * Maps resource paths to builder functions and runs the matching one to make a fresh object tree.
 */
#include "engine/core/Prefab.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Built on first use, so Register works even during static initialisation.
std::unordered_map<std::string, Prefab::Builder>& builders() {
  static std::unordered_map<std::string, Prefab::Builder> b;
  return b;
}
}  // namespace

// Registering a path again replaces its builder.
void Prefab::Register(std::string path, Builder builder) { builders()[std::move(path)] = std::move(builder); }

bool Prefab::Exists(std::string_view path) { return builders().count(std::string(path)) > 0; }

GameObject* Prefab::Instantiate(std::string_view path, Transform* parent) {
  auto it = builders().find(std::string(path));
  if (it == builders().end()) {
    Debug::LogWarning("unknown template '" + std::string(path) + "'");
    return nullptr;
  }
  // Stays open until the builder has returned.
  BuildScope scope;
  return it->second(parent);
}

}  // namespace engine
