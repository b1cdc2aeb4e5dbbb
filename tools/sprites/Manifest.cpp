#include "tools/sprites/Manifest.h"

#include <nlohmann/json.hpp>

namespace sprites {

// One sprite a line, keys in catalogue order, so the file reads (and diffs) like a table.
std::string ManifestJson(const SpriteList& sprites) {
  std::string text = "{\n";
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SpriteArt& s = sprites[i];
    text += "  " + nlohmann::json(s.name).dump() + ": {\"w\": " + std::to_string(s.image.width()) +
            ", \"h\": " + std::to_string(s.image.height()) + ", \"border\": [" + std::to_string(s.border[0]) + ", " +
            std::to_string(s.border[1]) + ", " + std::to_string(s.border[2]) + ", " + std::to_string(s.border[3]) +
            "]}" + (i + 1 < sprites.size() ? "," : "") + "\n";
  }
  return text + "}\n";
}

}  // namespace sprites
