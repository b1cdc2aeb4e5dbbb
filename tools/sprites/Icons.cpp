/*
 * Builds pictures from signed distances, in pixels and negative inside, with y growing downwards.
 * The plain glyphs are functions from a point to a distance: they join parts with min, keep
 * overlaps with max, and cut holes with max against a negated distance. WhiteGlyph turns such a
 * function into a canvas with shadow and shading. The coloured icons paint their own canvas,
 * mostly in layers from back to front, so the order of calls decides what stays visible. AddIcons
 * puts the drawings on the recipe list as functions to run later; nothing is painted while the
 * list is filled.
 */
#include "tools/sprites/Icons.h"

#include <cmath>
#include <functional>

#include "tools/sprites/Paint.h"

namespace sprites {
namespace {

using Shape = std::function<float(Vec2)>;
// The shapes are written in pixel coordinates for a canvas of this size, so changing it crops or
// pads the icons instead of scaling them.
constexpr int kIcon = 128;
constexpr Vec2 kMid{64, 64};

// A polygon with its corners rounded by `radius` (the outline stays where the points are).
float RoundedPolygon(Vec2 p, const std::vector<Vec2>& points, float radius) {
  // Each corner is pulled 1.6 radii towards the average of the corners, and the subtraction at the
  // end grows the shape back by one radius, which rounds it. With radius 2.5, a corner 20 px from
  // the centre moves 4 px in, to 16. Corners must lie farther than 1.6 radii from the centre: a
  // nearer one flips to the other side, and one exactly on it divides by zero.
  std::vector<Vec2> inner;
  Vec2 centre{};
  for (Vec2 q : points) centre = centre + q / static_cast<float>(points.size());
  for (Vec2 q : points) {
    Vec2 d = q - centre;
    float len = Length(d);
    inner.push_back(centre + d * ((len - radius * 1.6f) / len));
  }
  return sdf::Polygon(p, inner) - radius;
}

// A white glyph with a soft shadow under it and a faint top-to-bottom sheen.
Canvas WhiteGlyph(const Shape& shape, int w = kIcon, int h = kIcon) {
  Canvas c(w, h);
  // The shadow goes down first, so the glyph covers all but the part that shows below and around
  // its edge.
  DropShadow(c, shape, Hex(0x14204A, 0.32f), 3.0f, {0, 4});
  // The shade follows the height of the canvas, not of the glyph: on 128 px, a glyph reaching from
  // y = 32 to 96 gets only the middle half of the ramp, 0.25 to 0.75.
  c.Fill(shape, [h](Vec2 p) { return Mix(Hex(0xFFFFFF), Hex(0xE6ECF7), p.y / h); });
  return c;
}

float Replay(Vec2 p) {
  float gapCentre = kPi / 4, gapHalf = 0.62f;
  float ring = sdf::Arc(p, {64, 68}, gapCentre + kPi, kPi - gapHalf, 34, 8.5f);
  float end = gapCentre - gapHalf;
  Vec2 radial{std::sin(end), -std::cos(end)}, tangent{std::cos(end), std::sin(end)};
  Vec2 at = Vec2{64, 68} + radial * 34;
  float head =
      RoundedPolygon(p, {at + radial * 19 - tangent * 4, at - radial * 19 - tangent * 4, at + tangent * 21}, 2.5f);
  return std::min(ring, head);
}

// The bend's radius of 25 is half the 50 px between the shaft (y = 46) and the tail (y = 96),
// which makes the half circle meet both at x = 76. Moving either stroke means changing the bend's
// centre and radius too.
float Undo(Vec2 p) {
  float shaft = sdf::Segment(p, {44, 46}, {76, 46}, 8.5f);
  float bend = sdf::Arc(p, {76, 71}, kPi / 2, kPi / 2, 25, 8.5f);
  float tail = sdf::Segment(p, {76, 96}, {42, 96}, 8.5f);
  float head = RoundedPolygon(p, {{16, 46}, {48, 20}, {48, 72}}, 3);
  return std::min(std::min(shaft, bend), std::min(tail, head));
}

float Menu(Vec2 p) {
  float d = sdf::Segment(p, {32, 40}, {96, 40}, 8.5f);
  d = std::min(d, sdf::Segment(p, {32, 64}, {96, 64}, 8.5f));
  return std::min(d, sdf::Segment(p, {32, 88}, {96, 88}, 8.5f));
}

float AddBottle(Vec2 p) {
  Vec2 badgeAt{94, 92};
  // Cutting away what lies above y = 24 opens the top of the outline, and the lip from 15 to 27
  // covers the cut.
  float body = std::max(sdf::Outline(sdf::Rect(p, 24, 22, 64, 112, 20), 5.5f), 24 - p.y);
  float lip = sdf::Rect(p, 18, 15, 70, 27, 6);
  float bottle = std::min(body, lip);
  // The wall reaches 5.5 px to each side of its outline, so its inner face is at x = 24 + 5.5 =
  // 29.5; adding 4 shrinks the liquid to 33.5 and leaves a clear gap. The second term keeps only
  // what is below y = 66.
  float level = std::max(sdf::Rect(p, 29.5f, 0, 58.5f, 106.5f, 14.5f) + 4, 66 - p.y);
  float gap = sdf::Circle(p, badgeAt, 30);
  float plus = std::min(sdf::Rect(p, 80, 88, 108, 96, 3), sdf::Rect(p, 90, 78, 98, 106, 3));
  float badge = std::max(sdf::Circle(p, badgeAt, 25), -plus);
  // The circle of radius 30 is cut from the bottle before the badge of radius 25 is joined on,
  // leaving a clear ring of 5 px. Cutting last would erase the badge.
  return std::min(std::max(std::min(bottle, level), -gap), badge);
}

// The shackle's legs run on to y = 66, past the body's top edge at 60, so no seam shows between
// them.
float Lock(Vec2 p) {
  float shackle =
      std::min(sdf::Arc(p, {64, 50}, 0, kPi / 2, 22, 7.5f),
               std::min(sdf::Segment(p, {42, 50}, {42, 66}, 7.5f), sdf::Segment(p, {86, 50}, {86, 66}, 7.5f)));
  float body = sdf::Rect(p, 28, 60, 100, 114, 14);
  float hole =
      std::min(sdf::Circle(p, {64, 82}, 8.5f), RoundedPolygon(p, {{59, 84}, {69, 84}, {71, 101}, {57, 101}}, 2));
  return std::min(shackle, std::max(body, -hole));
}

float Close(Vec2 p) {
  return std::min(sdf::Segment(p, {36, 36}, {92, 92}, 10), sdf::Segment(p, {92, 36}, {36, 92}, 10));
}

// Both waves share a centre and are 11 px thick: one covers 14.5 to 25.5 px from it, the other
// 32.5 to 43.5, with 7 px clear between.
float Sound(Vec2 p) {
  float box = sdf::Rect(p, 18, 48, 46, 80, 5);
  float cone = RoundedPolygon(p, {{38, 50}, {68, 24}, {68, 104}, {38, 78}}, 4);
  float wave1 = sdf::Arc(p, {68, 64}, kPi / 2, 0.85f, 20, 5.5f);
  float wave2 = sdf::Arc(p, {68, 64}, kPi / 2, 0.9f, 38, 5.5f);
  return std::min(std::min(box, cone), std::min(wave1, wave2));
}

// The strokes beside the phone mirror each other about x = 64: 28 pairs with 100 and 14 with 114,
// so a change on one side needs its twin on the other.
float Vibrate(Vec2 p) {
  float phone = sdf::Outline(sdf::Rect(p, 42, 18, 86, 110, 12), 5);
  float speaker = sdf::Segment(p, {58, 31}, {70, 31}, 2.5f);
  float button = sdf::Circle(p, {64, 98}, 4);
  float d = std::min(phone, std::min(speaker, button));
  d = std::min(d, std::min(sdf::Segment(p, {28, 46}, {28, 82}, 4.5f), sdf::Segment(p, {14, 54}, {14, 74}, 4.5f)));
  return std::min(d,
                  std::min(sdf::Segment(p, {100, 46}, {100, 82}, 4.5f), sdf::Segment(p, {114, 54}, {114, 74}, 4.5f)));
}

// Two quavers joined by a beam.
float Music(Vec2 p) {
  float heads = std::min(sdf::Circle(p, {38, 96}, 14), sdf::Circle(p, {90, 86}, 14));
  float stems = std::min(sdf::Segment(p, {49, 94}, {49, 32}, 4.5f), sdf::Segment(p, {101, 84}, {101, 22}, 4.5f));
  float beam = RoundedPolygon(p, {{47, 26}, {103, 14}, {103, 32}, {47, 44}}, 2);
  return std::min(heads, std::min(stems, beam));
}

float Video(Vec2 p) {
  float body = sdf::Rect(p, 10, 34, 88, 94, 15);
  float lens = RoundedPolygon(p, {{84, 56}, {118, 38}, {118, 90}, {84, 72}}, 4);
  float play = RoundedPolygon(p, {{39, 49}, {39, 79}, {64, 64}}, 2.5f);
  return std::min(std::max(body, -play), lens);
}

float Shop(Vec2 p) {
  float bag = RoundedPolygon(p, {{24, 46}, {104, 46}, {110, 114}, {18, 114}}, 9);
  // This arc opens downwards and is cut through the bag; the handle's arc opens upwards, and its
  // ends at y = 48 sink into the bag's top edge.
  bag = std::max(bag, -sdf::Arc(p, {64, 62}, kPi, kPi / 2.4f, 20, 5));
  float handle = sdf::Arc(p, {64, 48}, 0, kPi / 2, 21, 6);
  return std::min(bag, handle);
}

float Rate(Vec2 p) {
  float star = sdf::Polygon(p, sdf::StarPoints({64, 70}, 5, 44, 20)) - 5;
  // Adding 3.5 before taking the outline moves the band inwards: it runs from the star's edge to 7
  // px inside, so the ring is no larger than the star itself.
  float ring = sdf::Outline(star + 3.5f, 3.5f);
  float heart = std::min(sdf::Circle(p, {57, 68}, 7.5f), sdf::Circle(p, {71, 68}, 7.5f));
  // The smooth union fills the creases where the two round lobes meet the pointed lower part.
  heart = sdf::SmoothUnion(heart, RoundedPolygon(p, {{50, 71}, {78, 71}, {64, 86}}, 1.5f), 3);
  float d = std::min(ring, heart);
  d = std::min(d, sdf::Segment(p, {64, 8}, {64, 14}, 3));
  d = std::min(d, sdf::Segment(p, {20, 28}, {25, 33}, 3));
  return std::min(d, sdf::Segment(p, {108, 28}, {103, 33}, 3));
}

// A ball resting between two short strokes: motion kept still.
float Motion(Vec2 p) {
  float ball = sdf::Circle(p, {64, 64}, 20);
  float left = std::min(sdf::Segment(p, {14, 48}, {30, 48}, 5), sdf::Segment(p, {8, 80}, {30, 80}, 5));
  float right = std::min(sdf::Segment(p, {98, 48}, {114, 48}, 5), sdf::Segment(p, {98, 80}, {120, 80}, 5));
  return std::min(ball, std::min(left, right));
}

// A globe: its outline, the equator, two parallels and a meridian's ellipse.
float Language(Vec2 p) {
  Vec2 c{64, 64};
  float ring = sdf::Outline(sdf::Circle(p, c, 46), 5);
  // Clipping the lines to radius 44 ends them under the ring, which covers 41 to 51, so their tips
  // stay inside the globe.
  float equator = std::max(sdf::Segment(p, {18, 64}, {110, 64}, 4.5f), sdf::Circle(p, c, 44));
  float parallels = std::max(std::min(sdf::Segment(p, {24, 40}, {104, 40}, 4), sdf::Segment(p, {24, 88}, {104, 88}, 4)),
                             sdf::Circle(p, c, 44));
  // Stretching x by 2.2 before measuring a circle of radius 44 gives an ellipse 44 px tall and 20
  // px wide from the centre. Dividing the result by 2.2 brings it back to pixels across, so the
  // stroke at the equator is 9 / 2.2, about 4.1 px to each side.
  Vec2 q{(p.x - c.x) * 2.2f + c.x, p.y};
  float meridian = sdf::Outline(sdf::Circle(q, c, 44), 9) / 2.2f;
  return std::min(std::min(ring, equator), std::min(parallels, meridian));
}

// A page with lines of text and a folded corner.
float Credits(Vec2 p) {
  float page = sdf::Outline(RoundedPolygon(p, {{28, 14}, {80, 14}, {100, 34}, {100, 114}, {28, 114}}, 6), 5);
  float lines = sdf::Segment(p, {44, 50}, {84, 50}, 4.5f);
  lines = std::min(lines, sdf::Segment(p, {44, 70}, {84, 70}, 4.5f));
  return std::min(std::min(page, lines), sdf::Segment(p, {44, 90}, {70, 90}, 4.5f));
}

// A shield with a keyhole.
float Privacy(Vec2 p) {
  float shield = RoundedPolygon(p, {{64, 10}, {108, 26}, {104, 72}, {64, 118}, {24, 72}, {20, 26}}, 8);
  float hole = std::min(sdf::Circle(p, {64, 54}, 11), RoundedPolygon(p, {{58, 58}, {70, 58}, {74, 86}, {54, 86}}, 2));
  return std::max(shield, -hole);
}

// ---- coloured icons --------------------------------------------------------------------------

// The level map: a trail of three stops climbing to a flag.
float MapTrail(Vec2 p) {
  // Returns a bare distance that AddIcons paints through WhiteGlyph, as it does Share, so both
  // come out white. The last stop has no disc: the trail ends at the flagpole's foot, (92, 52).
  float d = sdf::Segment(p, {30, 98}, {64, 76}, 6);
  d = std::min(d, sdf::Segment(p, {64, 76}, {92, 52}, 6));
  d = std::min(d, sdf::Circle(p, {30, 98}, 14));
  d = std::min(d, sdf::Circle(p, {64, 76}, 12));
  d = std::min(d, sdf::Segment(p, {92, 52}, {92, 18}, 5));
  return std::min(d, RoundedPolygon(p, {{94, 18}, {120, 28}, {94, 40}}, 2));
}

// Sharing: three dots joined at the middle one.
float Share(Vec2 p) {
  float d = sdf::Segment(p, {90, 32}, {38, 64}, 5.5f);
  d = std::min(d, sdf::Segment(p, {38, 64}, {90, 96}, 5.5f));
  d = std::min(d, sdf::Circle(p, {90, 32}, 17));
  d = std::min(d, sdf::Circle(p, {38, 64}, 17));
  return std::min(d, sdf::Circle(p, {90, 96}, 17));
}

// The clamp holds `top` above y0 and `bottom` below y1; from 38 to 84, the even mix falls at y =
// 61. The two heights must differ, or the division is by zero.
Color Vertical(Color top, Color bottom, Vec2 p, float y0, float y1) {
  return Mix(top, bottom, Clamp01((p.y - y0) / (y1 - y0)));
}

// An upper-half sheen clipped to `shape`: white fading from `alpha` at the top to nothing.
void Sheen(Canvas& c, const Shape& shape, float y0, float y1, float alpha) {
  // Adding 4 keeps the sheen 4 px inside the shape's edge, and the second term ends it at y1,
  // where the alpha has already reached zero, so that cut doesn't show. With y0 = 14, y1 = 66 and
  // alpha 0.5, the alpha at y = 40 is 0.25.
  c.Fill([&](Vec2 p) { return std::max(shape(p) + 4, p.y - y1); },
         [&](Vec2 p) { return WithAlpha(kWhite, alpha * (1 - Clamp01((p.y - y0) / (y1 - y0)))); }, 2.0f);
}

// Two discs of the same radius make the coin's thickness: the darker one is centred 6 px lower, so
// a crescent of it shows under the face. The shadow follows the lower disc.
Canvas Coin() {
  Canvas c(kIcon, kIcon);
  Vec2 face{64, 60};
  DropShadow(c, [](Vec2 p) { return sdf::Circle(p, {64, 66}, 54); }, Hex(0x5A3000, 0.35f), 3, {0, 4});
  c.Fill(
      [](Vec2 p) {
        return sdf::Circle(p, {64, 66}, 54);
      },
      [](Vec2 p) { return Vertical(Hex(0xE08A00), Hex(0xB05F00), p, 60, 120); });
  c.Fill([&](Vec2 p) { return sdf::Circle(p, face, 54); },
         [](Vec2 p) { return Vertical(Hex(0xFFE47A), Hex(0xFFAE1A), p, 8, 112); });
  c.FillColor([&](Vec2 p) { return sdf::Outline(sdf::Circle(p, face, 41), 2.5f); }, Hex(0xD98400, 0.75f));
  c.FillColor([&](Vec2 p) { return sdf::Outline(sdf::Circle(p, face, 44.5f), 1.2f); }, Hex(0xFFF4C0, 0.8f));
  auto star = [&](Vec2 p) { return sdf::Polygon(p, sdf::StarPoints(face, 5, 23, 10.5f)) - 2.5f; };
  // Subtracting from p moves the star down and adding moves it up. The dark copy 1.5 px lower and
  // the light one 1.2 px higher are then mostly covered by the star itself, leaving thin edges
  // that look raised.
  c.FillColor([&](Vec2 p) { return star(p - Vec2{0, 1.5f}); }, Hex(0xC06E00, 0.8f));
  c.FillColor([&](Vec2 p) { return star(p + Vec2{0, 1.2f}); }, Hex(0xFFF6D0, 0.9f));
  c.Fill(star, [](Vec2 p) { return Vertical(Hex(0xFFC83A), Hex(0xF29A0C), p, 38, 84); });
  // A diagonal glint across the face.
  c.FillColor([&](Vec2 p) { return std::max(sdf::Circle(p, face, 52), std::fabs((p.x + p.y) - 92) * 0.7071f - 9); },
              Hex(0xFFFFFF, 0.35f), 3.0f);
  // The factor 0.7071 turns the offset in x + y into a distance across the diagonal, so this
  // stripe is 6 px wide and the one before it 18. Their middles lie (118 - 92) * 0.7071, about
  // 18.4 px, apart.
  c.FillColor([&](Vec2 p) { return std::max(sdf::Circle(p, face, 52), std::fabs((p.x + p.y) - 118) * 0.7071f - 3); },
              Hex(0xFFFFFF, 0.3f), 2.0f);
  return c;
}

Canvas Gift() {
  Canvas c(kIcon, kIcon);
  auto body = [](Vec2 p) { return sdf::Rect(p, 22, 62, 106, 116, 8); };
  auto lid = [](Vec2 p) { return sdf::Rect(p, 15, 44, 113, 68, 8); };
  DropShadow(c, [&](Vec2 p) { return std::min(body(p), lid(p)); }, Hex(0x4A0A20, 0.35f), 3, {0, 4});
  c.Fill(body, [](Vec2 p) { return Vertical(Hex(0xFF5C7C), Hex(0xD92A50), p, 62, 116); });
  // The lid's shade on the box must come before the lid, which then hides it down to y = 68 and
  // leaves a strip of about 8 px.
  c.FillColor([&](Vec2 p) { return std::max(body(p), p.y - 76); }, Hex(0x7A0A2A, 0.25f), 3.0f);
  c.Fill(lid, [](Vec2 p) { return Vertical(Hex(0xFF8AA3), Hex(0xF04A6E), p, 44, 68); });
  auto ribbon = [](Vec2 p) { return sdf::Rect(p, 55, 44, 73, 116, 1); };
  c.Fill(ribbon, [](Vec2 p) { return Mix(Hex(0xFFE27A), Hex(0xF5A623), Clamp01((p.x - 55) / 18)); });
  c.FillColor([&](Vec2 p) { return std::max(ribbon(p), p.y - 68); }, Hex(0xFFFFFF, 0.25f));
  // Bow: two tilted loops and a knot.
  auto loop = [](Vec2 p, Vec2 at, float angle) {
    // Turning the sample point by -angle about `at` turns the loop by +angle.
    Vec2 q = Rotate(p - at, -angle);
    return sdf::Outline(sdf::Ellipse(q, {0, 0}, {19, 11}), 4.5f);
  };
  auto bow = [&](Vec2 p) { return std::min(loop(p, {46, 34}, -0.45f), loop(p, {82, 34}, 0.45f)); };
  c.FillColor([&](Vec2 p) { return bow(p - Vec2{0, 2}); }, Hex(0xB36B00, 0.5f), 2.0f);
  c.Fill(bow, [](Vec2 p) { return Vertical(Hex(0xFFE98F), Hex(0xF5A623), p, 20, 48); });
  c.Fill([](Vec2 p) { return sdf::Rect(p, 54, 32, 74, 48, 6); },
         [](Vec2 p) { return Vertical(Hex(0xFFE27A), Hex(0xE8961A), p, 32, 48); });
  // Painted last, so it also lightens the ribbon where that crosses the lid. The lid starts at 44
  // and the sheen 4 px further in, so its strongest visible alpha is about 0.45 * (1 - 4 / 12) =
  // 0.3.
  Sheen(c, lid, 44, 56, 0.45f);
  return c;
}

Canvas Rays() {
  constexpr int kSize = 256;
  Canvas c(kSize, kSize);
  Vec2 centre{128, 128};
  constexpr int kRays = 12;
  c.Wash([&](Vec2 p) {
    Vec2 q = p - centre;
    float r = Length(q);
    float sector = 2 * kPi / kRays;
    // atan2 gives -π to π; adding π keeps the angle from going negative, because fmod keeps the
    // sign of its first argument and the sectors would not repeat evenly.
    float a = std::atan2(q.y, q.x) + kPi;
    float local = std::fmod(a, sector) - sector / 2;
    // Each sector is 30° and a ray takes 0.24 of it to either side of its middle, so rays are
    // 14.4° wide with gaps of 15.6°.
    float widen = 0.24f * sector;
    // Multiplying the angle by the radius gives an arc length in pixels, which keeps the soft edge
    // equally wide near the centre and far out.
    float edge = (std::fabs(local) - widen) * r;
    float ray = Clamp01(0.5f - edge / 1.2f);
    // The rays fade in between 6 and 30 px, where they would crowd together, and are gone at 126,
    // just before the canvas ends at 128. The core glow fills the middle instead.
    float fade = std::pow(Clamp01(1 - r / 126), 0.9f) * SmoothStep(6, 30, r);
    float core = std::exp(-r * r / (2 * 30.0f * 30.0f));
    return WithAlpha(kWhite, Clamp01(0.7f * ray * fade + 0.55f * core));
  });
  return c;
}

Canvas Star() {
  Canvas c(kIcon, kIcon);
  Shape star = [](Vec2 p) { return sdf::Polygon(p, sdf::StarPoints({64, 68}, 5, 52, 25)) - 5; };
  DropShadow(c, star, Hex(0x6A3A00, 0.35f), 3, {0, 4});
  // Growing the star by 1.5 here and shrinking it by 2 for the gold fill leaves a darker rim of
  // 3.5 px.
  c.FillColor([&](Vec2 p) { return star(p) - 1.5f; }, Hex(0xE08A00));
  c.Fill([&](Vec2 p) { return star(p) + 2.0f; },
         [](Vec2 p) { return Vertical(Hex(0xFFEA7A), Hex(0xFFAE1F), p, 12, 112); });
  Sheen(c, star, 14, 66, 0.5f);
  return c;
}

Canvas Tick() {
  Canvas c(kIcon, kIcon);
  Shape disc = [](Vec2 p) { return sdf::Circle(p, kMid, 54); };
  DropShadow(c, disc, Hex(0x0A3A18, 0.35f), 3, {0, 4});
  c.FillColor(disc, Hex(0xFFFFFF));
  // The green disc is 5 px smaller than the white one, which leaves the white ring.
  c.Fill([](Vec2 p) { return sdf::Circle(p, kMid, 49); },
         [](Vec2 p) { return Vertical(Hex(0x6BE68A), Hex(0x1FA64C), p, 15, 113); });
  Sheen(
      c, [](Vec2 p) { return sdf::Circle(p, kMid, 49); }, 15, 64, 0.35f);
  Shape check = [](Vec2 p) {
    return std::min(sdf::Segment(p, {38, 66}, {56, 84}, 8.5f), sdf::Segment(p, {56, 84}, {90, 46}, 8.5f));
  };
  // This second shadow falls on the disc, so it has to follow the disc's fill and sheen.
  DropShadow(c, check, Hex(0x0A4A20, 0.4f), 2, {0, 3});
  c.FillColor(check, kWhite);
  return c;
}

// Both states share the canvas and the track, so only the colours, the rim's strength and the
// knob's place differ between the two pictures.
Canvas Switch(bool on) {
  Canvas c(kIcon, 72);
  Shape track = [](Vec2 p) { return sdf::Rect(p, 4, 8, 124, 64, 28); };
  Color top = on ? Hex(0x3FCB5E) : Hex(0xA7B1C1), bottom = on ? Hex(0x6BE68A) : Hex(0xC9D1DD);
  c.Fill(track, [&](Vec2 p) { return Vertical(top, bottom, p, 8, 64); });
  // Inner shadow along the top of the track.
  c.FillColor([&](Vec2 p) { return std::max(track(p), -(sdf::Rect(p, 4, 14, 124, 70, 28))); }, Hex(0x0A1A30, 0.22f),
              3.0f);
  // Shifting the distance by the half width keeps the line inside the track, from its edge to 1.6
  // px in.
  c.FillColor([&](Vec2 p) { return sdf::Outline(track(p) + 0.8f, 0.8f); }, Hex(0x0A1A30, on ? 0.18f : 0.15f));
  // The knob shares its centre with the track's round ends, 4 + 28 = 32 and 124 - 28 = 96, so a
  // margin of 28 - 24 = 4 px stays around it.
  Vec2 knob{on ? 96.0f : 32.0f, 36};
  Shape disc = [knob](Vec2 p) { return sdf::Circle(p, knob, 24); };
  DropShadow(c, disc, Hex(0x0A1A30, 0.35f), 2.5f, {0, 2.5f});
  c.Fill(disc, [&](Vec2 p) { return Vertical(Hex(0xFFFFFF), Hex(0xE3E8F0), p, 12, 60); });
  return c;
}

Canvas Warning() {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  Vec2 mid{32, 32};
  DropShadow(c, [&](Vec2 p) { return sdf::Circle(p, mid, 28); }, Hex(0x4A0010, 0.35f), 2, {0, 2});
  c.FillColor([&](Vec2 p) { return sdf::Circle(p, mid, 28); }, kWhite);
  c.Fill([&](Vec2 p) { return sdf::Circle(p, mid, 24.5f); },
         [](Vec2 p) { return Vertical(Hex(0xFF6B6B), Hex(0xE0203A), p, 8, 56); });
  Sheen(
      c, [&](Vec2 p) { return sdf::Circle(p, mid, 24.5f); }, 8, 32, 0.35f);
  // The stroke's round end reaches y = 35 + 4.2 = 39.2 and the dot starts at 45.5 - 4.6 = 40.9, so
  // thickening either by much closes the gap.
  c.FillColor(
      [](Vec2 p) {
        return std::min(sdf::Segment(p, {32, 18}, {32, 35}, 4.2f), sdf::Circle(p, {32, 45.5f}, 4.6f));
      },
      kWhite);
  return c;
}

}  // namespace

// Recipes are called without arguments and return a canvas. Functions that already do so are
// stored directly; the glyph distances and Switch need a lambda to supply the rest.
void AddIcons(Recipes& out) {
  out.push_back({"Icon/replay", [] { return WhiteGlyph(Replay); }});
  out.push_back({"Icon/menu", [] { return WhiteGlyph(Menu); }});
  out.push_back({"Icon/undo", [] { return WhiteGlyph(Undo); }});
  out.push_back({"Icon/add_bottle", [] { return WhiteGlyph(AddBottle); }});
  out.push_back({"Icon/coin", Coin});
  out.push_back({"Icon/gift", Gift});
  out.push_back({"Icon/rays", Rays});
  out.push_back({"Icon/lock", [] { return WhiteGlyph(Lock); }});
  out.push_back({"Icon/tick", Tick});
  out.push_back({"Icon/switch_on", [] { return Switch(true); }});
  out.push_back({"Icon/switch_off", [] { return Switch(false); }});
  out.push_back({"Icon/warning", Warning});
  out.push_back({"Icon/sound", [] { return WhiteGlyph(Sound); }});
  out.push_back({"Icon/vibrate", [] { return WhiteGlyph(Vibrate); }});
  out.push_back({"Icon/music", [] { return WhiteGlyph(Music); }});
  out.push_back({"Icon/video", [] { return WhiteGlyph(Video); }});
  out.push_back({"Icon/star", Star});
  out.push_back({"Icon/close", [] { return WhiteGlyph(Close); }});
  out.push_back({"Icon/shop", [] { return WhiteGlyph(Shop); }});
  out.push_back({"Icon/rate", [] { return WhiteGlyph(Rate); }});
  out.push_back({"Icon/motion", [] { return WhiteGlyph(Motion); }});
  out.push_back({"Icon/language", [] { return WhiteGlyph(Language); }});
  out.push_back({"Icon/credits", [] { return WhiteGlyph(Credits); }});
  out.push_back({"Icon/privacy", [] { return WhiteGlyph(Privacy); }});
  out.push_back({"Icon/map", [] { return WhiteGlyph(MapTrail); }});
  out.push_back({"Icon/share", [] { return WhiteGlyph(Share); }});
}

}  // namespace sprites
