// Sprites by name: pixel size, nine-slice borders and, once the renderer has packed the atlas,
// their place in it. Known without a GPU, so layout (native size, preserve aspect) works headless.
// An unknown name answers the magenta placeholder and logs one line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite {
  std::string name;
  int width = 0, height = 0;       // pixels; one pixel is one layout unit at native size
  float border[4] = {0, 0, 0, 0};  // nine-slice borders in pixels: left, bottom, right, top
  float uv[4] = {0, 0, 1, 1};      // atlas rectangle: u0, v0 (bottom), u1, v1 (top)
  bool placeholder = false;        // stands in for a missing or unreadable image
  bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

class SpriteRegistry {
 public:
  // The sprite of that name (loading the manifest on first use), or the placeholder.
  static const Sprite* Get(std::string_view name);
  // Looks a sprite up without the placeholder fallback.
  static const Sprite* Find(std::string_view name);
  // Adds or replaces a sprite; the returned pointer stays valid until Clear.
  static Sprite* Register(Sprite sprite);
  static const Sprite* Placeholder();
  // Reads "Sprites/manifest.json" under the resource root: {"name": {"w":…, "h":…, "border":[l,b,r,t]}}.
  static bool LoadManifest();
  // Every registered sprite (loading the manifest on first use), in no particular order.
  static std::vector<Sprite*> All();
  static void Clear();
};

}  // namespace engine
