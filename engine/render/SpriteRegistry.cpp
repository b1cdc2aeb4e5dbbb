/*
 * Keeps sprite descriptions by name in one process-wide table, filled by code through Register and
 * from a JSON manifest read on the first Find or All. Get goes through Find and falls back to a
 * shared placeholder, warning once per missing name. Clear empties the table and lets the next
 * lookup read the manifest again.
 */
#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

struct Registry {
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
  std::unordered_map<std::string, bool> reported;
  bool manifestTried = false;
  Sprite placeholder = [] {
    Sprite s;
    s.name = "placeholder";
    s.width = s.height = 16;
    s.placeholder = true;
    return s;
  }();
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Sprite* SpriteRegistry::Register(Sprite sprite) {
  // The slot is found before the sprite is moved from, because the key is its own name. A known
  // name is overwritten in place, so pointers handed out earlier stay valid and show the new data.
  auto& slot = registry().sprites[sprite.name];
  if (slot)
    *slot = std::move(sprite);
  else
    slot = std::make_unique<Sprite>(std::move(sprite));
  return slot.get();
}

const Sprite* SpriteRegistry::Find(std::string_view name) {
  Registry& r = registry();
  if (!r.manifestTried) LoadManifest();
  auto it = r.sprites.find(std::string(name));
  return it == r.sprites.end() ? nullptr : it->second.get();
}

const Sprite* SpriteRegistry::Get(std::string_view name) {
  if (const Sprite* s = Find(name)) return s;
  Registry& r = registry();
  if (!r.reported[std::string(name)]) {
    r.reported[std::string(name)] = true;
    Debug::LogWarning("missing sprite '" + std::string(name) + "': drawing the placeholder");
  }
  return &r.placeholder;
}

std::vector<Sprite*> SpriteRegistry::All() {
  Registry& r = registry();
  if (!r.manifestTried) LoadManifest();
  std::vector<Sprite*> all;
  all.reserve(r.sprites.size());
  for (auto& [name, sprite] : r.sprites) all.push_back(sprite.get());
  return all;
}

const Sprite* SpriteRegistry::Placeholder() { return &registry().placeholder; }

bool SpriteRegistry::LoadManifest() {
  Registry& r = registry();
  // Set before reading, so that lookups do not retry a missing or broken manifest.
  r.manifestTried = true;
  auto text = Resources::LoadBytes("Sprites/manifest", {".json"});
  if (!text) return false;
  auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    Debug::LogWarning("Sprites/manifest.json is not a JSON object; no sprites known");
    return false;
  }
  for (auto& [name, info] : doc.items()) {
    if (!info.is_object()) continue;
    Sprite s;
    s.name = name;
    s.width = info.value("w", 0);
    s.height = info.value("h", 0);
    if (auto b = info.find("border"); b != info.end() && b->is_array() && b->size() == 4)
      for (int i = 0; i < 4; ++i) s.border[i] = (*b)[i].is_number() ? (*b)[i].get<float>() : 0.0f;
    if (s.width <= 0 || s.height <= 0) continue;
    // A sprite registered before the manifest was read wins over the manifest's entry.
    if (!r.sprites.count(name)) Register(std::move(s));
  }
  return true;
}

void SpriteRegistry::Clear() {
  Registry& r = registry();
  // Destroys the sprites, so pointers from Register, Find or All dangle afterwards; the
  // placeholder lives outside the map and survives.
  r.sprites.clear();
  r.reported.clear();
  r.manifestTried = false;
}

}  // namespace engine
