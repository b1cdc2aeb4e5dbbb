/*
 * Paints six theme backdrops, each on its own canvas of the same size. A theme starts with Sky,
 * lays its elements over it from back to front and ends with Vignette, so the order of the calls
 * decides what covers what. Scattered elements draw their positions from a generator with a fixed
 * seed per theme; adding, removing or reordering a draw moves everything drawn from that generator
 * afterwards. AddBackgrounds registers the painters as numbered recipes.
 */
#include "tools/sprites/Backgrounds.h"

#include <cmath>
#include <string>

#include "tools/sprites/Paint.h"

namespace sprites {
namespace {

constexpr int kW = kBackgroundWidth, kH = kBackgroundHeight;

// Stops are given as fractions of the canvas height, 0 at the top and 1 at the bottom.
void Sky(Canvas& c, std::initializer_list<Stop> stops) {
  c.Wash([&](Vec2 p) { return Ramp(stops, p.y / kH); });
}

// A soft layer: drawn by `paint` on its own canvas, blurred, then laid over `c`.
template <class PaintLayer>
void SoftLayer(Canvas& c, float blur, float opacity, PaintLayer&& paint) {
  // A separate canvas lets the blur soften this layer without touching what is already on c.
  // Shapes overlapping within the layer are merged before opacity is applied.
  Canvas layer(c.width(), c.height());
  paint(layer);
  if (blur > 0) layer.Blur(blur);
  c.Draw(layer, opacity);
}

// Four-pointed twinkle: two thin crossed diamonds and a glow.
void Twinkle(Canvas& c, Vec2 at, float size, Color color) {
  Glow(c, at, size * 1.6f, WithAlpha(color, color.a * 0.35f));
  auto ray = [&](Vec2 p) {
    Vec2 q = Abs(p - at);
    // Each term is a diamond, one long across and one long down, and min joins them. At size 13
    // the arms reach 13 px but are only about 2.1 px wide to each side at the middle.
    return std::min(q.x / size + q.y / (size * 0.16f), q.y / size + q.x / (size * 0.16f)) - 1.0f;
  };
  // The ray value is a ratio, so it is scaled by the short half axis to act roughly as a distance
  // in pixels for the edge.
  c.FillColor([&](Vec2 p) { return ray(p) * size * 0.16f; }, color, 1.0f, Area::Around(at, size));
}

void Stars(Canvas& c, Rng& rng, int count, Area area, float fadeFrom, float fadeTo) {
  for (int i = 0; i < count; ++i) {
    // Braces make the two draws run left to right, x before y; ordinary function arguments would
    // not promise that order.
    Vec2 at{rng.Range(area.x0, area.x1), rng.Range(area.y0, area.y1)};
    // Full brightness down to fadeFrom, then a smooth fall to nothing at fadeTo, so stars thin out
    // towards the horizon.
    float fade = 1 - SmoothStep(fadeFrom, fadeTo, at.y);
    float r = rng.Range(0.5f, 1.6f);
    float a = rng.Range(0.35f, 1.0f) * fade;
    c.FillColor([&](Vec2 p) { return sdf::Circle(p, at, r); }, Hex(0xFFFFFF, a), 1.2f, Area::Around(at, r + 2));
    // Radii run from 0.5 to 1.6, so only the largest stars get a halo. It draws nothing from rng
    // and leaves later positions alone.
    if (r > 1.35f) Glow(c, at, r * 5, Hex(0xCFD8FF, 0.25f * a));
  }
}

// Calm blue dusk: deep navy to periwinkle, a low moon haze and layered blue hills.
Canvas Dusk() {
  Canvas c(kW, kH);
  Sky(c, {{0, Hex(0x131C4A)}, {0.45f, Hex(0x2C4A92)}, {0.8f, Hex(0x5C7FCB)}, {1, Hex(0x8AA5E6)}});
  Rng rng(101);
  Stars(c, rng, 70, {0, 0, kW, 360}, 120, 360);
  Glow(c, {400, 150}, 260, Hex(0xA9C2FF, 0.22f));
  Glow(c, {400, 150}, 70, Hex(0xDCE6FF, 0.35f));
  c.Fill(
      [](Vec2 p) {
        return sdf::Circle(p, {400, 150}, 30);
      },
      [](Vec2 p) {
        // The shade runs diagonally across the moon, lightest at the lower left. At the centre, x
        // - y is 250 and the value is 40 / 80 = 0.5; the 400 and 150 repeat the moon's centre and
        // must move with it.
        return Mix(Hex(0xF6F8FF, 0.95f), Hex(0xC9D6F5, 0.95f), Clamp01((p.x - p.y + 150 - 400 + 40) / 80));
      },
      1.5f);
  c.FillColor([](Vec2 p) { return sdf::Circle(p, {390, 142}, 7); }, Hex(0xB9C7EA, 0.45f), 3.0f);
  c.FillColor([](Vec2 p) { return sdf::Circle(p, {410, 161}, 5); }, Hex(0xB9C7EA, 0.4f), 3.0f);
  SoftLayer(c, 14, 1, [&](Canvas& l) {
    // Continues the generator the stars used, so changing the star count also moves these dots.
    ScatterDots(l, rng, {0, 260, kW, 900}, {14, 14, 46, 0.05f, 0.12f, 2}, Hex(0xC8D7FF));
  });
  // The ridges are painted from far to near, each lower and more opaque than the one before, so
  // the near ones cover the far ones.
  Hills(c, 800, {{26, 0.011f, 0.5f}, {12, 0.027f, 2.0f}}, Hex(0x4E6DB8, 0.55f), 2);
  Hills(c, 856, {{22, 0.009f, 2.4f}, {10, 0.031f, 0.3f}}, Hex(0x34508F, 0.85f), 1.5f);
  Hills(c, 912, {{16, 0.013f, 4.1f}, {8, 0.037f, 1.2f}}, Hex(0x22386C), 1.2f);
  Vignette(c, Hex(0x0A1030), 0.35f);
  return c;
}

// A soft leaf: a pointed lens between two circle arcs, turned by `angle`, with a midrib.
void Leaf(Canvas& c, Vec2 base, float length, float angle, Color color) {
  // Moves the base to the origin and undoes the turn, so the shape below can be written as a leaf
  // lying along the x axis.
  auto local = [=](Vec2 p) { return Rotate(p - base, -angle); };
  float half = length / 2, bulge = length * 0.32f;
  // Radius of the circle through both tips that rises by bulge at the middle. For length 200, half
  // is 100 and bulge 64, giving (10000 + 4096) / 128 = 110.125. A length of 0 would divide by
  // zero.
  float radius = (half * half + bulge * bulge) / (2 * bulge);
  auto shape = [=](Vec2 p) {
    Vec2 q = local(p) - Vec2{half, 0};
    // The two centres sit radius - bulge either side of the axis, and max keeps only the lens
    // where both discs overlap.
    return std::max(sdf::Circle(q, {0, radius - bulge}, radius), sdf::Circle(q, {0, bulge - radius}, radius));
  };
  c.FillColor(shape, color, 1.5f);
  c.FillColor(
      [=](Vec2 p) {
        // The max with the leaf's own shape keeps the midrib from showing past the outline.
        return std::max(sdf::Segment(local(p), {4, 0}, {length - 10, 0}, 1.2f), shape(p));
      },
      Scale(WithAlpha(color, color.a * 0.6f), 1.35f), 1.2f);
}

// Mint garden: fresh teal light, sun rays from the top, leaves in the corners.
Canvas Garden() {
  Canvas c(kW, kH);
  Sky(c, {{0, Hex(0xC9F7E6)}, {0.4f, Hex(0x8FE0CA)}, {0.85f, Hex(0x4DB8A3)}, {1, Hex(0x3AA291)}});
  SoftLayer(c, 10, 1, [](Canvas& l) {
    for (int i = 0; i < 5; ++i) {
      // Five rays fan out from one point beyond the top left corner, at 0.55 to 1.19 radians, with
      // alternating half widths of 18 and 24 px.
      float a = 0.55f + i * 0.16f;
      Vec2 from{-40, -40}, dir{std::cos(a), std::sin(a)};
      l.FillColor([&](Vec2 p) { return sdf::Segment(p, from, from + dir * 1200, 18 + 6.0f * (i % 2)); },
                  Hex(0xFFFFFF, 0.10f));
    }
  });
  Glow(c, {60, 40}, 320, Hex(0xFFFFF0, 0.45f));
  Rng rng(202);
  SoftLayer(c, 8, 1, [&](Canvas& l) {
    ScatterDots(l, rng, {0, 150, kW, 820}, {16, 8, 30, 0.06f, 0.16f, 2}, Hex(0xFFFFFF));
  });
  SoftLayer(c, 2.0f, 1, [](Canvas& l) {
    Leaf(l, {-30, 40}, 190, -0.35f, Hex(0x3DAA8C, 0.5f));
    Leaf(l, {-40, 130}, 160, -0.9f, Hex(0x2F9E83, 0.55f));
    Leaf(l, {570, 20}, 200, 3.55f, Hex(0x2F9E83, 0.5f));
    Leaf(l, {580, 110}, 150, 4.0f, Hex(0x3DAA8C, 0.45f));
  });
  // Bushes along the bottom, lighter behind, with leaves reaching up from them.
  auto bushes = [](Canvas& l, float base, float size, uint64_t seed, Color color) {
    // A seed of its own keeps each row of bushes independent of the theme's generator and of the
    // other row.
    Rng r(seed);
    // Starts and ends beyond the sides so the row has no bare edge. For size 80 the step is 72 px
    // and the radii run from 44 to 64 px, so neighbours usually merge.
    for (float x = -30; x < kW + 40; x += size * 0.9f) {
      Vec2 at{x + r.Range(-10, 10), base + r.Range(-12, 12)};
      float radius = size * r.Range(0.55f, 0.8f);
      l.FillColor(
          [&](Vec2 p) {
            // The rectangle carries the bush from its circle's middle down past the canvas bottom,
            // leaving no sky beneath it.
            return std::min(sdf::Circle(p, at, radius), sdf::Rect(p, at.x - radius, at.y, at.x + radius, kH + 10));
          },
          color, 1.2f,
          {static_cast<int>(at.x - radius) - 2, static_cast<int>(at.y - radius) - 2,
           static_cast<int>(at.x + radius) + 3, kH});
    }
  };
  SoftLayer(c, 1.5f, 1, [&](Canvas& l) { bushes(l, 880, 80, 21, Hex(0x4FBFA0, 0.7f)); });
  SoftLayer(c, 1.0f, 1, [&](Canvas& l) {
    Leaf(l, {40, 950}, 170, 1.15f, Hex(0x2A977D, 0.9f));
    Leaf(l, {90, 960}, 130, 0.6f, Hex(0x34A689, 0.85f));
    Leaf(l, {500, 950}, 170, 2.0f, Hex(0x2A977D, 0.9f));
    Leaf(l, {450, 965}, 120, 2.6f, Hex(0x34A689, 0.85f));
    // Painted after the leaves, so the front bushes hide the leaves' lower ends.
    bushes(l, 930, 70, 22, Hex(0x2E9C82));
  });
  Vignette(c, Hex(0x0F4F45), 0.28f);
  return c;
}

// A soft horizontal cloud streak.
void Cloud(Canvas& c, Vec2 at, float length, float thickness, Color color) {
  // Three streaks blended into one: the upper is shorter, and the lower runs past the end of the
  // main one. For length 220 at x = 40, the main streak spans 40 to 260 and the lower 139 to 293.
  auto shape = [&](Vec2 p) {
    float d = sdf::Segment(p, at, at + Vec2{length, 0}, thickness);
    d = sdf::SmoothUnion(d,
                         sdf::Segment(p, at + Vec2{length * 0.18f, -thickness * 1.3f},
                                      at + Vec2{length * 0.62f, -thickness * 1.3f}, thickness * 1.1f),
                         8);
    return sdf::SmoothUnion(d,
                            sdf::Segment(p, at + Vec2{length * 0.45f, thickness * 0.9f},
                                         at + Vec2{length * 1.15f, thickness * 0.9f}, thickness * 0.8f),
                            8);
  };
  c.Fill(
      shape,
      [&](Vec2 p) { return Mix(Scale(color, 1.08f), color, Clamp01((p.y - at.y + thickness * 2) / (thickness * 4))); },
      4.0f);
}

// Warm sunset: violet sky melting to orange, a big low sun and dark dunes.
Canvas Sunset() {
  Canvas c(kW, kH);
  Sky(c,
      {{0, Hex(0x3A2A6E)}, {0.3f, Hex(0x8E3F86)}, {0.55f, Hex(0xE8667A)}, {0.78f, Hex(0xFFA062)}, {1, Hex(0xFFD08A)}});
  Glow(c, {270, 760}, 480, Hex(0xFFE2A0, 0.45f));
  c.Fill(
      [](Vec2 p) {
        return sdf::Circle(p, {270, 770}, 96);
      },
      [](Vec2 p) {
        // 674 is the sun's top, 770 - 96, and 192 its diameter, so the ramp spans exactly the
        // disc; moving or resizing the sun means changing these too.
        return Ramp({{0, Hex(0xFFF6D0)}, {1, Hex(0xFFC46E)}}, (p.y - 674) / 192);
      },
      1.5f);
  SoftLayer(c, 5, 1, [](Canvas& l) {
    Cloud(l, {40, 250}, 220, 9, Hex(0xF6A0B0, 0.45f));
    Cloud(l, {300, 205}, 180, 7, Hex(0xE98CAB, 0.4f));
    Cloud(l, {-30, 420}, 200, 8, Hex(0xFFB39A, 0.5f));
    Cloud(l, {330, 470}, 230, 10, Hex(0xFFC2A0, 0.5f));
    Cloud(l, {120, 640}, 160, 6, Hex(0xFFE0B0, 0.45f));
  });
  Rng rng(303);
  Stars(c, rng, 30, {0, 0, kW, 200}, 60, 200);
  Hills(c, 830, {{18, 0.008f, 0.8f}, {9, 0.025f, 2.2f}}, Hex(0xB0506A, 0.75f), 1.5f);
  Hills(c, 880, {{24, 0.006f, 3.0f}, {7, 0.03f, 1.0f}}, Hex(0x7A3263, 0.92f), 1.3f);
  Hills(c, 930, {{12, 0.011f, 5.0f}, {5, 0.045f, 0.4f}}, Hex(0x4E2152), 1.2f);
  Vignette(c, Hex(0x2A0F35), 0.3f);
  return c;
}

// Deep purple night: a starfield, faint nebulae and a crescent moon.
Canvas Night() {
  Canvas c(kW, kH);
  Sky(c, {{0, Hex(0x0B0722)}, {0.5f, Hex(0x25124F)}, {0.85f, Hex(0x4A2378)}, {1, Hex(0x5E2D8A)}});
  // The heavy blur spreads these flat ellipses into haze; it stays on their layer, so the stars
  // painted next remain sharp.
  SoftLayer(c, 40, 1, [](Canvas& l) {
    l.FillColor([](Vec2 p) { return sdf::Ellipse(p, {120, 240}, {180, 70}); }, Hex(0xB04FD0, 0.22f));
    l.FillColor([](Vec2 p) { return sdf::Ellipse(p, {430, 360}, {150, 60}); }, Hex(0x4F6BE0, 0.2f));
    l.FillColor([](Vec2 p) { return sdf::Ellipse(p, {300, 880}, {320, 90}); }, Hex(0xC65CC8, 0.2f));
  });
  Rng rng(404);
  Stars(c, rng, 170, {0, 0, kW, kH}, 500, 980);
  Twinkle(c, {90, 120}, 13, Hex(0xFFFFFF, 0.95f));
  Twinkle(c, {470, 420}, 9, Hex(0xFFFFFF, 0.8f));
  Twinkle(c, {60, 560}, 7, Hex(0xE8DBFF, 0.7f));
  Twinkle(c, {250, 60}, 8, Hex(0xFFFFFF, 0.8f));
  Glow(c, {420, 140}, 190, Hex(0xE9D9FF, 0.22f));
  c.FillColor(
      [](Vec2 p) {
        // The cutting disc is shifted up and to the right by about 27 px, which leaves the
        // crescent on the lower left, about 31 px at its thickest.
        return sdf::Subtract(sdf::Circle(p, {420, 140}, 44), sdf::Circle(p, {442, 124}, 40));
      },
      Hex(0xFFF3D6), 1.5f);
  Hills(c, 915, {{12, 0.01f, 2.0f}, {6, 0.035f, 0.7f}}, Hex(0x1A0D38, 0.9f), 1.5f);
  Vignette(c, Hex(0x05030F), 0.4f);
  return c;
}

// A soft heart: two circles over a turned square.
float Heart(Vec2 p, Vec2 at, float size) {
  // Works in units of size and scales the distance back at the end, so the blend of 0.1 grows with
  // the heart. The lower part is a triangle whose tip lies one size below the centre.
  Vec2 q = (p - at) / size;
  float lobes = std::min(sdf::Circle(q, {-0.5f, -0.25f}, 0.55f), sdf::Circle(q, {0.5f, -0.25f}, 0.55f));
  float point = sdf::Polygon(q, {{-0.98f, 0.0f}, {0.98f, 0.0f}, {0, 1.0f}});
  return sdf::SmoothUnion(lobes, point, 0.1f) * size;
}

// Pink candy: pastel pink with soft diagonal stripes, bubbles and little hearts.
Canvas Candy() {
  Canvas c(kW, kH);
  Sky(c, {{0, Hex(0xFFD6EA)}, {0.5f, Hex(0xFFB8D8)}, {1, Hex(0xFF94C2)}});
  SoftLayer(c, 3, 1, [](Canvas& l) {
    l.Wash([](Vec2 p) {
      // Position across the diagonal within a 90 px period; the 2000 shifts the pattern by 20 px,
      // as 2000 mod 90 is 20. The stripe fades in over 0 to 6, fades out over 38 to 44 and leaves
      // the rest bare.
      float u = std::fmod(p.x * 0.7071f + p.y * 0.7071f + 2000.0f, 90.0f);
      return WithAlpha(kWhite, 0.09f * SmoothStep(0, 6, u) * (1 - SmoothStep(38, 44, u)));
    });
  });
  Glow(c, {270, 480}, 420, Hex(0xFFF2F8, 0.35f));
  Rng rng(505);
  for (int i = 0; i < 16; ++i) {
    Vec2 at{rng.Range(0, kW), rng.Range(0, kH)};
    // Bubbles at middle heights are pushed towards the nearer side, to a quarter of their distance
    // from it, which keeps the centre clear. One in the left half at x = 100 moves to 25.
    if (at.y > 260 && at.y < 760) at.x = at.x < kW / 2 ? at.x * 0.25f : kW - (kW - at.x) * 0.25f;
    float r = rng.Range(10, 34);
    c.FillColor([&](Vec2 p) { return sdf::Outline(sdf::Circle(p, at, r), 2.0f); }, Hex(0xFFFFFF, 0.35f), 1.2f,
                Area::Around(at, r + 3));
    c.FillColor([&](Vec2 p) { return sdf::Circle(p, at, r); }, Hex(0xFFFFFF, 0.08f), 1.0f, Area::Around(at, r + 3));
    c.FillColor(
        [&](Vec2 p) {
          return sdf::Ellipse(p, at + Vec2{-r * 0.4f, -r * 0.45f}, {r * 0.22f, r * 0.13f});
        },
        Hex(0xFFFFFF, 0.6f), 1.5f, Area::Around(at, r));
  }
  const Vec2 hearts[] = {{80, 140}, {450, 90}, {400, 230}, {130, 850}, {470, 880}, {300, 930}};
  for (int i = 0; i < 6; ++i) {
    // Sizes cycle through 14, 20 and 26 px.
    float size = 14 + 6.0f * (i % 3);
    c.FillColor([&](Vec2 p) { return Heart(p, hearts[i], size); }, Hex(0xFF6FA8, 0.35f), 1.5f,
                Area::Around(hearts[i], size * 2));
  }
  // Sugar sprinkles near the top and bottom edges.
  const Color sprinkles[] = {Hex(0xFFFFFF, 0.75f), Hex(0xFFF2A8, 0.8f), Hex(0xA8E8FF, 0.8f), Hex(0xC8B6FF, 0.8f)};
  for (int i = 0; i < 46; ++i) {
    // The first draw picks the top or the bottom band, so heights between 250 and 780 stay free.
    Vec2 at{rng.Range(10, kW - 10), rng.Range(0, 1) < 0.5f ? rng.Range(10, 250) : rng.Range(780, 950)};
    // Half a turn covers every direction, because a sprinkle looks the same from both ends. It
    // reaches 5.5 + 2.3 = 7.8 px from its centre, inside the 9 px box.
    float a = rng.Range(0, kPi);
    Vec2 d = Vec2{std::cos(a), std::sin(a)} * 5.5f;
    Color k = sprinkles[i % 4];
    c.FillColor([&](Vec2 p) { return sdf::Segment(p, at - d, at + d, 2.3f); }, k, 1.0f, Area::Around(at, 9));
  }
  Hills(c, 920, {{14, 0.012f, 1.0f}, {6, 0.04f, 0.2f}}, Hex(0xFF7FB5, 0.5f), 2);
  Vignette(c, Hex(0xD9508E), 0.25f);
  return c;
}

// A pine: stacked triangles on a trunk.
float Pine(Vec2 p, Vec2 foot, float height) {
  float w = height * 0.42f;
  float d = sdf::Rect(p, foot.x - height * 0.03f, foot.y - height * 0.15f, foot.x + height * 0.03f, foot.y);
  for (int tier = 0; tier < 3; ++tier) {
    // For height 100 the tiers start 10, 37 and 64 above the foot, with half widths of 42, 32.8
    // and 23.5. Each is 45 tall, so it overlaps the next and no gap shows.
    float bottom = foot.y - height * (0.1f + 0.27f * tier);
    float top = bottom - height * 0.45f;
    float half = w * (1 - 0.22f * tier);
    d = std::min(d, sdf::Polygon(p, {{foot.x - half, bottom}, {foot.x + half, bottom}, {foot.x, top}}));
  }
  return d;
}

// Dark wood: deep green under a moonlit canopy, misty layers of pines and a few fireflies.
Canvas Forest() {
  Canvas c(kW, kH);
  Sky(c, {{0, Hex(0x0B2024)}, {0.35f, Hex(0x143A37)}, {0.7f, Hex(0x1A4A40)}, {1, Hex(0x123A31)}});
  Glow(c, {330, 120}, 480, Hex(0xB6F0D8, 0.20f));
  SoftLayer(c, 12, 1, [](Canvas& l) {
    for (int i = 0; i < 4; ++i) {
      // Angles past a quarter turn have a negative cosine, so the beams lean left on their way
      // down from above the canvas.
      float a = 1.75f + i * 0.13f;
      Vec2 from{330, -60}, dir{std::cos(a), std::sin(a)};
      l.FillColor([&](Vec2 p) { return sdf::Segment(p, from, from + dir * 1100, 10 + 8.0f * (i % 2)); },
                  Hex(0xD8FFE8, 0.07f));
    }
  });
  Rng rng(606);
  // Hanging foliage along the top edge.
  SoftLayer(c, 1.5f, 1, [&](Canvas& l) {
    for (float x = -20; x < kW + 30; x += 46) {
      Vec2 at{x + rng.Range(-8, 8), rng.Range(-10, 30)};
      float r = rng.Range(34, 58);
      l.FillColor([&](Vec2 p) { return sdf::Circle(p, at, r); }, Hex(0x0A221F, 0.95f), 1.2f, Area::Around(at, r + 2));
    }
  });
  // One layer of trees: y is the ground line, minH and maxH bound the tree heights, and fog is the
  // strength of the mist laid over the row, 0 for none.
  struct Row {
    float y, minH, maxH;
    int count;
    Color color;
    float fog;
  };
  const Row rows[] = {{830, 130, 190, 9, Hex(0x2D6657, 0.7f), 0.16f},
                      {900, 150, 230, 8, Hex(0x1E4E43, 0.9f), 0.12f},
                      {975, 170, 260, 7, Hex(0x0E2B26), 0.0f}};
  for (const Row& row : rows) {
    SoftLayer(c, row.fog > 0 ? 1.0f : 0.5f, 1, [&](Canvas& l) {
      for (int i = 0; i < row.count; ++i) {
        // The width is split into count equal slots and each tree stays within the middle 80
        // percent of its own, so trees look random without bunching up.
        Vec2 foot{(i + rng.Range(0.1f, 0.9f)) * kW / row.count, row.y + rng.Range(-10, 10)};
        float h = rng.Range(row.minH, row.maxH);
        l.FillColor([&](Vec2 p) { return Pine(p, foot, h); }, row.color, 1.0f,
                    {static_cast<int>(foot.x - h * 0.5f), static_cast<int>(foot.y - h),
                     static_cast<int>(foot.x + h * 0.5f) + 1, static_cast<int>(foot.y) + 1});
      }
      // Fills everything from 6 px above the ground line downwards, joining the trees into one
      // mass.
      l.FillColor([&](Vec2 p) { return row.y - 6 - p.y; }, row.color);
    });
    // Mist goes on after its own row and before the next, so it veils distant trees and leaves
    // nearer ones clear. It builds up over the 160 px above the ground line and is gone 50 px
    // below it.
    if (row.fog > 0)
      c.Wash([&](Vec2 p) {
        return WithAlpha(Hex(0xA8E6CF),
                         row.fog * SmoothStep(row.y - 160, row.y, p.y) * (1 - SmoothStep(row.y, row.y + 50, p.y)));
      });
  }
  SoftLayer(c, 1.0f, 1, [&](Canvas& l) {
    for (int i = 0; i < 24; ++i) {
      // About a third of the fireflies go high and the rest low, leaving the heights from 320 to
      // 640 without any.
      Vec2 at{rng.Range(10, kW - 10), rng.Range(0, 1) < 0.35f ? rng.Range(120, 320) : rng.Range(640, 900)};
      float a = rng.Range(0.4f, 0.9f);
      Glow(l, at, rng.Range(9, 18), Hex(0xE6FF8A, 0.5f * a));
      l.FillColor([&](Vec2 p) { return sdf::Circle(p, at, 1.7f); }, Hex(0xF6FFC8, a), 1.2f, Area::Around(at, 3));
    }
  });
  Vignette(c, Hex(0x040E0C), 0.4f);
  return c;
}

}  // namespace

void AddBackgrounds(Recipes& out) {
  // The position in this table is the theme's number, so Garden is Theme/bg1; reordering it
  // renames the pictures. A new theme also needs the loop's count of 6 raised.
  Canvas (*themes[])() = {Dusk, Garden, Sunset, Night, Candy, Forest};
  for (int i = 0; i < 6; ++i) out.push_back({"Theme/bg" + std::to_string(i), themes[i]});
}

}  // namespace sprites
