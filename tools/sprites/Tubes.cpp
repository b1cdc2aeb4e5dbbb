#include "tools/sprites/Tubes.h"

#include <functional>
#include <limits>
#include <string>

#include "tools/sprites/Rng.h"

namespace sprites {
namespace {

using Shape = std::function<float(Vec2)>;
constexpr float kCx = kTubeCentreX;
constexpr float kFar = std::numeric_limits<float>::max() / 4;

// The skin's inside as the liquid model knows it, continued far above the canvas.
Shape Cavity(int skin) {
  std::vector<Vec2> outline;
  for (glass::Point q : glass::Outline(skin, -400)) outline.push_back({q.x, q.y});
  return [outline](Vec2 p) { return sdf::Polygon(p, outline); };
}

struct Skin {
  Shape cavity;  // the inside, continued upward past the mouth
  Shape lip;     // the rim at the mouth
  Shape extra;   // additional glass (thick base, collars, threads)
  float wall = 5;
  Color glass;                             // tint of the glass
  Color edge;                              // outline colour
  std::function<void(Canvas&)> capBehind;  // stopper part seen through the glass
  std::function<void(Canvas&)> capFront;   // stopper part in front of the glass
};

Shape NoExtra() {
  return [](Vec2) { return kFar; };
}

// ---- stoppers of the completed bottles -------------------------------------------------------

// `base` lit like a cylinder from the left: brighter near x0, darker towards x1.
Color SideLit(Color base, Vec2 p, float x0, float x1, float light = 0.35f, float dark = 0.3f) {
  float t = Clamp01((p.x - x0) / (x1 - x0));
  float k = t < 0.35f ? Mix(1 + light, 1, t / 0.35f) : Mix(1, 1 - dark, (t - 0.35f) / 0.65f);
  return {std::min(base.r * k, 1.0f), std::min(base.g * k, 1.0f), std::min(base.b * k, 1.0f), base.a};
}

// A tapered cork from `top` to `bottom`, speckled, with a pale rim on its top face.
void Cork(Canvas& c, float hwTop, float hwBottom, float top, float bottom) {
  auto shape = [=](Vec2 p) {
    float t = Clamp01((p.y - top) / (bottom - top));
    float hw = Mix(hwTop, hwBottom, t);
    // Squeeze x so a straight rounded box becomes the taper.
    return sdf::Rect({kCx + (p.x - kCx) * hwTop / hw, p.y}, kCx - hwTop, top, kCx + hwTop, bottom, 7);
  };
  c.Fill(shape, [=](Vec2 p) { return SideLit(Hex(0xC98B4F), p, kCx - hwTop, kCx + hwTop); });
  Rng rng(17);
  for (int i = 0; i < 28; ++i) {
    Vec2 at{kCx + rng.Range(-hwTop + 6, hwTop - 6), rng.Range(top + 5, bottom - 5)};
    float r = rng.Range(1.0f, 2.2f);
    c.FillColor([&](Vec2 p) { return std::max(sdf::Circle(p, at, r), shape(p)); }, Hex(0x8A5628, 0.55f), 1.0f,
                Area::Around(at, r + 1));
  }
  c.FillColor(
      [&](Vec2 p) {
        return std::max(sdf::Outline(sdf::Rect(p, kCx - hwTop + 3, top + 2, kCx + hwTop - 3, top + 6, 3), 1.0f),
                        shape(p));
      },
      Hex(0xF2C792, 0.8f));
}

void RubberStopper(Canvas& c) {
  c.Fill([](Vec2 p) { return sdf::Rect(p, kCx - 28, 20, kCx + 28, 62, 6); },
         [](Vec2 p) { return SideLit(Hex(0xE8506A), p, kCx - 28, kCx + 28); });
  c.Fill([](Vec2 p) { return sdf::Rect(p, kCx - 40, 4, kCx + 40, 24, 9); },
         [](Vec2 p) { return SideLit(Hex(0xFF6F86), p, kCx - 40, kCx + 40); });
  c.FillColor([](Vec2 p) { return sdf::Rect(p, kCx - 30, 8, kCx + 22, 12, 2); }, Hex(0xFFFFFF, 0.45f));
}

void ScrewCap(Canvas& c) {
  auto shape = [](Vec2 p) { return sdf::Rect(p, kCx - 50, 6, kCx + 50, 58, 8); };
  c.Fill(shape, [](Vec2 p) { return SideLit(Hex(0xC9D3DE), p, kCx - 50, kCx + 50, 0.25f, 0.45f); });
  for (int i = -5; i <= 5; ++i) {
    float x = kCx + i * 8.0f;
    c.FillColor([&](Vec2 p) { return std::max(sdf::Rect(p, x - 1.2f, 12, x + 1.2f, 52, 1.2f), shape(p)); },
                Hex(0x6E7C8C, 0.45f));
  }
  c.FillColor([](Vec2 p) { return sdf::Rect(p, kCx - 40, 9, kCx + 40, 13, 2); }, Hex(0xFFFFFF, 0.7f));
  c.FillColor([](Vec2 p) { return sdf::Outline(sdf::Rect(p, kCx - 49.2f, 6.8f, kCx + 49.2f, 57.2f, 7.2f), 0.8f); },
              Hex(0x4C5866, 0.6f));
}

void GemStopper(Canvas& c) {
  c.Fill([](Vec2 p) { return sdf::Rect(p, kCx - 22, 22, kCx + 22, 64, 5); },
         [](Vec2 p) { return SideLit(Hex(0xB37BE8), p, kCx - 22, kCx + 22); });
  Vec2 centre{kCx, 16};
  c.Fill([&](Vec2 p) { return sdf::Circle(p, centre, 17); },
         [&](Vec2 p) {
           float t = Clamp01(Length(p - Vec2{kCx - 6, 10}) / 24);
           return Mix(Hex(0xE9D4FF), Hex(0x7A3CC4), t);
         });
  c.FillColor([&](Vec2 p) { return sdf::Ellipse(p, {kCx - 6, 9}, {6, 4}); }, Hex(0xFFFFFF, 0.85f), 1.5f);
}

void DomeCap(Canvas& c) {
  c.Fill(
      [](Vec2 p) {
        return std::min(sdf::Rect(p, kCx - 54, 18, kCx + 54, 46, 10), sdf::Ellipse(p, {kCx, 20}, {38, 16}));
      },
      [](Vec2 p) { return SideLit(Hex(0xFFC93C), p, kCx - 54, kCx + 54, 0.3f, 0.4f); });
  c.FillColor([](Vec2 p) { return sdf::Rect(p, kCx - 54, 38, kCx + 54, 46, 4); }, Hex(0xC98A12, 0.55f));
  c.FillColor([](Vec2 p) { return sdf::Ellipse(p, {kCx - 14, 14}, {10, 4}); }, Hex(0xFFFFFF, 0.7f), 1.5f);
}

void JarLid(Canvas& c) {
  auto shape = [](Vec2 p) { return sdf::Rect(p, kCx - 62, 6, kCx + 62, 44, 10); };
  c.Fill(shape, [](Vec2 p) { return SideLit(Hex(0xFFCF4A), p, kCx - 62, kCx + 62, 0.3f, 0.45f); });
  for (int i = -7; i <= 7; ++i) {
    float x = kCx + i * 8.0f;
    c.FillColor([&](Vec2 p) { return std::max(sdf::Rect(p, x - 1.3f, 14, x + 1.3f, 40, 1.3f), shape(p)); },
                Hex(0xB77A0E, 0.45f));
  }
  c.FillColor([](Vec2 p) { return sdf::Rect(p, kCx - 56, 9, kCx + 56, 13, 2); }, Hex(0xFFFFFF, 0.65f));
}

// ---- the six skins ---------------------------------------------------------------------------

Shape Lip(float hw, float height) {
  return [=](Vec2 p) { return sdf::Rect(p, kCx - hw, kTubeMouth, kCx + hw, kTubeMouth + height, height / 2); };
}

std::vector<Skin> Skins() {
  std::vector<Skin> skins(kTubeSkins);
  // Classic test tube: straight walls, round bottom, flared rim, cork.
  skins[0].cavity = Cavity(0);
  skins[0].lip = Lip(56, 12);
  skins[0].extra = NoExtra();
  skins[0].glass = Hex(0xD8F1FF);
  skins[0].edge = Hex(0x2C5E8E);
  skins[0].capBehind = [](Canvas& c) { Cork(c, 54, 48, 6, 58); };

  // Flask with shoulders: a wide body narrowing to a neck; rubber stopper.
  skins[1].cavity = Cavity(1);
  skins[1].lip = Lip(43, 12);
  skins[1].extra = NoExtra();
  skins[1].glass = Hex(0xD4FFEE);
  skins[1].edge = Hex(0x1D7A62);
  skins[1].capBehind = RubberStopper;

  // Square vial: flat sides, tight corners, a thick base and a threaded neck; screw cap.
  skins[2].cavity = Cavity(2);
  skins[2].lip = Lip(48, 9);
  skins[2].extra = [](Vec2 p) {
    float base = sdf::Rect(p, kCx - 58, kTubeLiquidBottom - 8, kCx + 58, kTubeLiquidBottom + 12, 8);
    float thread1 = sdf::Rect(p, kCx - 47, 40, kCx + 47, 45, 2.5f);
    float thread2 = sdf::Rect(p, kCx - 47, 53, kCx + 47, 58, 2.5f);
    return std::min(base, std::min(thread1, thread2));
  };
  skins[2].glass = Hex(0xEEF3FA);
  skins[2].edge = Hex(0x44546B);
  skins[2].capFront = ScrewCap;

  // Potion bottle: a round-bellied body under a long neck with a collar; gem stopper.
  skins[3].cavity = Cavity(3);
  skins[3].lip = Lip(38, 12);
  skins[3].extra = [](Vec2 p) { return sdf::Rect(p, kCx - 39, 76, kCx + 39, 86, 5); };
  skins[3].glass = Hex(0xEEDFFF);
  skins[3].edge = Hex(0x6A3EA6);
  skins[3].capBehind = GemStopper;

  // Hourglass: two bulbs and a waist, narrowing again towards the mouth; golden dome cap.
  skins[4].cavity = Cavity(4);
  skins[4].lip = Lip(54, 12);
  skins[4].extra = NoExtra();
  skins[4].glass = Hex(0xFFE2EE);
  skins[4].edge = Hex(0xB03F6D);
  skins[4].capFront = DomeCap;

  // Rounded jar: wide soft-cornered body, short wide neck, thick rolled rim; screw lid.
  skins[5].cavity = Cavity(5);
  skins[5].lip = Lip(59, 16);
  skins[5].extra = NoExtra();
  skins[5].wall = 6;
  skins[5].glass = Hex(0xFFEBC8);
  skins[5].edge = Hex(0x99590F);
  skins[5].capFront = JarLid;
  return skins;
}

// ---- drawing ---------------------------------------------------------------------------------

float Interior(const Skin& s, Vec2 p) { return std::max(s.cavity(p), kTubeMouth - p.y); }

float Silhouette(const Skin& s, Vec2 p) {
  float outer = std::max(s.cavity(p) - s.wall, kTubeMouth + 4 - p.y);
  return std::min(std::min(outer, s.lip(p)), s.extra(p));
}

float Glass(const Skin& s, Vec2 p) { return std::max(Silhouette(s, p), -s.cavity(p)); }

// How far down the inside a point is, faded to zero near the mouth and the bottom.
float AlongBody(Vec2 p, float top, float bottom) {
  return SmoothStep(top, top + 36, p.y) * (1 - SmoothStep(bottom - 34, bottom, p.y));
}

void DrawShadow(Canvas& c, const Skin& s, Canvas& silhouette) {
  Canvas shadow = silhouette.Silhouette(Hex(0x0A1530, 0.30f));
  shadow.Blur(4.0f);
  shadow.Keep([&](Vec2 p) { return 1 - sdf::Coverage(Silhouette(s, p)); });
  c.Draw(shadow, 1.0f, 2, 5);
}

void DrawGlow(Canvas& c, const Skin& s, Canvas& silhouette) {
  Canvas glow = silhouette.Silhouette(Hex(0xFFD447, 1.0f));
  glow.Blur(6.0f);
  glow.Keep([&](Vec2 p) { return 1.6f * (1 - sdf::Coverage(Silhouette(s, p))); });
  c.Draw(glow, 1.0f);
  c.Draw(glow, 0.6f);
}

void DrawInside(Canvas& c, const Skin& s) {
  // Glass seen edge-on near the walls whitens the liquid behind it; the far side darkens a little.
  c.Fill([&](Vec2 p) { return Interior(s, p); },
         [&](Vec2 p) {
           float depth = -s.cavity(p);
           return WithAlpha(Mix(kWhite, s.glass, 0.6f), 0.05f + 0.24f * std::exp(-depth / 6.0f));
         });
  c.Fill([&](Vec2 p) { return Interior(s, p); },
         [&](Vec2 p) {
           float depth = -s.cavity(p);
           float side = SmoothStep(kCx + 10, kCx + 45, p.x);
           return WithAlpha(Scale(s.edge, 0.6f), 0.16f * side * std::exp(-depth / 12.0f));
         });
}

void DrawWall(Canvas& c, const Skin& s, Color edge, Color body) {
  c.Fill([&](Vec2 p) { return Glass(s, p); },
         [&](Vec2 p) {
           float light = Clamp01(0.5f + (kCx - p.x) / 110.0f);
           return WithAlpha(Mix(body, kWhite, 0.25f + 0.45f * light), 0.36f + 0.3f * light);
         });
  // A bright line where the glass meets the inside, a darker line along the outside.
  c.FillColor(
      [&](Vec2 p) {
        return std::max(sdf::Outline(s.cavity(p) - 0.6f, 0.7f), std::max(kTubeMouth + 6 - p.y, Silhouette(s, p)));
      },
      Hex(0xFFFFFF, 0.55f));
  c.FillColor([&](Vec2 p) { return sdf::Outline(Silhouette(s, p) + 0.9f, 0.9f); }, WithAlpha(edge, 0.75f));
}

void DrawHighlights(Canvas& c, const Skin& s) {
  float top = kTubeMouth + 20, bottom = kTubeLiquidBottom;
  // Long soft reflection down the left, a sharp thin one beside it, a faint one on the right.
  c.Wash([&](Vec2 p) {
    float depth = -s.cavity(p);
    if (depth <= 0 || p.y < kTubeMouth) return Color{};
    float band = SmoothStep(3, 5, depth) * (1 - SmoothStep(9, 11, depth));
    float side = 1 - SmoothStep(kCx - 22, kCx - 10, p.x);
    float hotSpot = SmoothStep(top + 50, top + 80, p.y) * (1 - SmoothStep(top + 120, top + 170, p.y));
    return WithAlpha(kWhite, (0.3f + 0.2f * hotSpot) * band * side * AlongBody(p, top + 16, bottom - 10));
  });
  c.Wash([&](Vec2 p) {
    float depth = -s.cavity(p);
    if (depth <= 0 || p.y < kTubeMouth) return Color{};
    float band = SmoothStep(2.2f, 3.2f, depth) * (1 - SmoothStep(4.4f, 5.4f, depth));
    float side = 1 - SmoothStep(kCx - 26, kCx - 14, p.x);
    return WithAlpha(kWhite, 0.65f * band * side * AlongBody(p, top + 40, bottom - 60));
  });
  c.Wash([&](Vec2 p) {
    float depth = -s.cavity(p);
    if (depth <= 0 || p.y < kTubeMouth) return Color{};
    float band = SmoothStep(3, 5, depth) * (1 - SmoothStep(8, 11, depth));
    float side = SmoothStep(kCx + 14, kCx + 26, p.x);
    return WithAlpha(kWhite, 0.28f * band * side * AlongBody(p, top + 60, bottom - 40));
  });
  // A glint on the outside of the left wall and on the rim.
  c.Wash([&](Vec2 p) {
    float g = -Glass(s, p);
    if (g <= 0) return Color{};
    float side = 1 - SmoothStep(kCx - 30, kCx - 18, p.x);
    return WithAlpha(kWhite, 0.45f * SmoothStep(0, 1.5f, g) * side * AlongBody(p, top, bottom + 10));
  });
  c.FillColor([&](Vec2 p) { return std::max(s.lip(p) + 2.5f, p.y - (kTubeMouth + 6)); }, Hex(0xFFFFFF, 0.6f), 2.0f);
}

// The bottle picture; `complete` adds the glow, golden edges and stopper.
Canvas DrawBottle(const Skin& s, bool complete) {
  Canvas c(kTubeWidth, kTubeHeight);
  Canvas silhouette(kTubeWidth, kTubeHeight);
  silhouette.FillColor([&](Vec2 p) { return Silhouette(s, p); }, kWhite);
  if (complete) DrawGlow(c, s, silhouette);
  DrawShadow(c, s, silhouette);
  DrawInside(c, s);
  if (complete && s.capBehind) s.capBehind(c);
  Color edge = complete ? Mix(s.edge, Hex(0xC88A00), 0.7f) : s.edge;
  Color body = complete ? Mix(s.glass, Hex(0xFFE58A), 0.5f) : s.glass;
  DrawWall(c, s, edge, body);
  DrawHighlights(c, s);
  if (complete && s.capFront) s.capFront(c);
  return c;
}

Canvas DrawMask(const Skin& s) {
  Canvas c(kTubeWidth, kTubeHeight);
  // Reaches a little under the glass so no seam shows between liquid and wall.
  c.FillColor([&](Vec2 p) { return Interior(s, p) - 1.5f; }, kWhite);
  return c;
}

}  // namespace

float TubeInterior(int skin, Vec2 p) { return Interior(Skins().at(skin), p); }
float TubeSilhouette(int skin, Vec2 p) { return Silhouette(Skins().at(skin), p); }

void AddTubes(Recipes& out) {
  for (int i = 0; i < kTubeSkins; ++i) {
    std::string base = "Tube/tube" + std::to_string(i);
    out.push_back({base + "_normal", [i] { return DrawBottle(Skins()[i], false); }});
    out.push_back({base + "_full", [i] { return DrawBottle(Skins()[i], true); }});
    out.push_back({base + "_mask", [i] { return DrawMask(Skins()[i]); }});
  }
}

}  // namespace sprites
