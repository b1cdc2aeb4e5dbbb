#include "tools/sprites/WebIcons.h"

#include <filesystem>

#include "tools/sprites/Canvas.h"
#include "tools/sprites/PngFile.h"

namespace sprites {
namespace {

// One icon of `size` pixels; `inset` (0..1) shrinks the picture toward the centre, and a
// maskable icon fills the whole square with the background instead of a rounded tile.
Canvas DrawIcon(int size, float inset, bool fullBleed) {
  Canvas c(size, size);
  float s = static_cast<float>(size);
  Color top = Hex(0x6fd3c0), bottom = Hex(0x23877a);
  auto tile = [&](Vec2 p) {
    return fullBleed ? sdf::Rect(p, -1, -1, s + 1, s + 1) : sdf::Rect(p, 0, 0, s, s, s * 0.22f);
  };
  c.Fill(tile, [&](Vec2 p) { return Mix(top, bottom, p.y / s); });
  // The picture in a unit square centred on the icon, scaled by (1 - inset).
  float k = s * (1.0f - inset), o = (s - k) / 2;
  auto at = [&](float x, float y) { return Vec2{o + x * k, o + y * k}; };
  Vec2 centre = at(0.5f, 0.5f);
  float halfWidth = 0.16f * k, neckHalf = 0.07f * k;
  float y0 = 0.20f * k + o, y1 = 0.86f * k + o, neck = 0.30f * k + o;
  auto body = [&](Vec2 p) {
    return sdf::Box(p, {centre.x, (neck + y1) / 2}, {halfWidth, (y1 - neck) / 2}, halfWidth * 0.9f);
  };
  auto throat = [&](Vec2 p) {
    return sdf::Box(p, {centre.x, (y0 + neck) / 2 + 0.02f * k}, {neckHalf, (neck - y0) / 2 + 0.02f * k}, 0.02f * k);
  };
  auto bottle = [&](Vec2 p) { return sdf::SmoothUnion(body(p), throat(p), 0.05f * k); };
  // Shadow, glass, four bands of liquid (bottom to top), rim and highlight.
  c.FillColor([&](Vec2 p) { return bottle(p - Vec2{0.0f, -0.015f * k}); }, Hex(0x0b3d36, 0.35f), 0.03f * k);
  c.FillColor(bottle, Hex(0xffffff, 0.30f));
  const Color bands[4] = {Hex(0xe84a5f), Hex(0xffb400), Hex(0x3fa7f5), Hex(0x8e5bd9)};
  float liquidTop = neck + 0.06f * k, liquidBottom = y1 - 0.035f * k;
  float band = (liquidBottom - liquidTop) / 4;
  for (int i = 0; i < 4; ++i) {
    float b = liquidBottom - band * i, t = b - band;
    auto shape = [&](Vec2 p) { return sdf::Intersect(body(p) + 0.03f * k, sdf::Rect(p, 0, t, s, b)); };
    c.FillColor(shape, bands[i]);
  }
  c.FillColor([&](Vec2 p) { return sdf::Outline(bottle(p), 0.012f * k); }, Hex(0xffffff, 0.9f));
  c.FillColor(
      [&](Vec2 p) {
        return sdf::Box(p, {centre.x, y0}, {neckHalf + 0.025f * k, 0.025f * k}, 0.02f * k);
      },
      Hex(0xf3c34a));
  c.FillColor(
      [&](Vec2 p) {
        return sdf::Segment(p, {centre.x - halfWidth * 0.55f, neck + 0.12f * k},
                            {centre.x - halfWidth * 0.55f, y1 - 0.12f * k}, 0.018f * k);
      },
      Hex(0xffffff, 0.45f));
  return c;
}

}  // namespace

bool WriteWebIcons(const std::string& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  struct Icon {
    const char* name;
    int size;
    float inset;
    bool fullBleed;
  };
  // The home screen's icons, then the desktop's (hicolor sizes from a panel's 16 px to 512; 128 is
  // also the window's icon).
  const Icon icons[] = {{"icon-192.png", 192, 0.0f, false},         {"icon-512.png", 512, 0.0f, false},
                        {"icon-maskable-512.png", 512, 0.2f, true}, {"icon-48.png", 48, 0.0f, false},
                        {"icon-64.png", 64, 0.0f, false},           {"icon-128.png", 128, 0.0f, false},
                        {"icon-256.png", 256, 0.0f, false},         {"icon-16.png", 16, 0.0f, false},
                        {"icon-24.png", 24, 0.0f, false},           {"icon-32.png", 32, 0.0f, false}};
  for (const Icon& icon : icons)
    if (!WritePng(dir + "/" + icon.name, DrawIcon(icon.size, icon.inset, icon.fullBleed), error)) return false;
  return true;
}

}  // namespace sprites
