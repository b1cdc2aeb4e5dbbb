#include "tools/sprites/Manifest.h"

#include <nlohmann/json.hpp>

namespace sprites {

std::string ManifestJson(const SpriteList& sprites) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const SpriteArt& s : sprites) {
    nlohmann::ordered_json entry;
    entry["w"] = s.image.width();
    entry["h"] = s.image.height();
    entry["border"] = {s.border[0], s.border[1], s.border[2], s.border[3]};
    doc[s.name] = entry;
  }
  return doc.dump(1) + "\n";
}

}  // namespace sprites
