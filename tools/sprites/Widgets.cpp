/*
 * Draws the stretchable and plain UI pictures and registers each as a named recipe. AddWidgets
 * only stores the drawing functions; a canvas comes into being when a recipe's draw is called, and
 * no state is shared between them. Layered pictures are painted back to front, so a later fill
 * covers an earlier one. Shapes are signed distances, negative inside: min joins two shapes, max
 * keeps their overlap, and adding a constant moves the edge inward by that many pixels.
 */
#include "tools/sprites/Widgets.h"

#include <array>
#include <cmath>
#include <functional>

#include "tools/sprites/Paint.h"

namespace sprites {
namespace {

using Shape = std::function<float(Vec2)>;

// Clamping keeps the end colours flat outside y0..y1: with 60 and 112, everything above y 60 is
// pure `top` and y 86 is an even mix. y0 and y1 must differ, since their difference is the
// divisor.
Color Vertical(Color top, Color bottom, Vec2 p, float y0, float y1) {
  return Mix(top, bottom, Clamp01((p.y - y0) / (y1 - y0)));
}

// Filled by position in AddWidgets, so reordering the fields silently swaps colours. `lip` also
// gives, darkened, the foot of the lip's gradient and the outline.
struct ButtonColors {
  Color top, bottom, lip, glow;
};

// A glossy pill button standing on a darker lip, with a soft shadow.
Canvas Button(ButtonColors k) {
  Canvas c(160, 128);
  Shape lip = [](Vec2 p) { return sdf::Rect(p, 8, 14, 152, 112, 40); };
  // The face ends at y 102 and the lip at 112, which leaves a 10-pixel strip of lip showing below
  // it.
  Shape face = [](Vec2 p) { return sdf::Rect(p, 8, 6, 152, 102, 40); };
  DropShadow(c, lip, Hex(0x0B1533, 0.35f), 4, {0, 5});
  c.Fill(lip, [&](Vec2 p) { return Vertical(k.lip, Scale(k.lip, 0.85f), p, 60, 112); });
  c.Fill(face, [&](Vec2 p) { return Vertical(k.top, k.bottom, p, 6, 102); });
  // Soft light rising from the bottom edge of the face.
  c.Fill([&](Vec2 p) { return std::max(face(p), 78 - p.y); },
         [&](Vec2 p) { return WithAlpha(k.glow, 0.35f * Clamp01((p.y - 78) / 22)); }, 2.0f);
  // Gloss on the upper part and a crisp rim light along the top.
  c.Fill([](Vec2 p) { return sdf::Rect(p, 22, 12, 138, 50, 20); },
         [](Vec2 p) { return WithAlpha(kWhite, 0.3f * (1 - Clamp01((p.y - 12) / 38)) + 0.04f); }, 1.5f);
  c.FillColor([&](Vec2 p) { return std::max(sdf::Outline(face(p) + 1.6f, 1.1f), p.y - 40); }, Hex(0xFFFFFF, 0.55f));
  // The line follows the union of face and lip, so no seam is drawn where the two overlap.
  c.FillColor([&](Vec2 p) { return sdf::Outline(std::min(face(p), lip(p)) + 0.8f, 0.8f); },
              WithAlpha(Scale(k.lip, 0.7f), 0.6f));
  return c;
}

// The face stops short of the canvas edges, with 24 pixels left below and 12 above, because the
// shadow is shifted down by 8.
Canvas Panel() {
  Canvas c(256, 256);
  Shape face = [](Vec2 p) { return sdf::Rect(p, 16, 12, 240, 232, 44); };
  DropShadow(c, face, Hex(0x0B1533, 0.38f), 8, {0, 8});
  c.Fill(face, [](Vec2 p) { return Vertical(Hex(0xFFFFFF), Hex(0xEEF2FA), p, 12, 232); });
  c.FillColor([&](Vec2 p) { return sdf::Outline(face(p) + 5.5f, 1.2f); }, Hex(0xDCE3F1, 0.9f));
  c.FillColor([&](Vec2 p) { return std::max(sdf::Outline(face(p) + 1.5f, 1.0f), p.y - 60); }, Hex(0xFFFFFF, 0.9f));
  c.FillColor([&](Vec2 p) { return sdf::Outline(face(p) + 0.6f, 0.6f); }, Hex(0xB9C4DA, 0.5f));
  return c;
}

// A ribbon banner: a glossy band with folded, notched tails behind both ends.
Canvas PanelHeader() {
  Canvas c(360, 128);
  Color band0 = Hex(0xFF7C9C), band1 = Hex(0xE4446C), tail = Hex(0xC7325A), fold = Hex(0x8A1B3D);
  auto tailShape = [](Vec2 p) {
    // Mirrors the right half onto the left, so one polygon serves both tails: x 350 is tested as x
    // 10. The point at (22, 78) cuts the notch.
    Vec2 q{p.x < 180 ? p.x : 360 - p.x, p.y};
    return sdf::Polygon(q, {{4, 44}, {60, 44}, {60, 112}, {4, 112}, {22, 78}});
  };
  auto foldShape = [](Vec2 p) {
    Vec2 q{p.x < 180 ? p.x : 360 - p.x, p.y};
    return sdf::Polygon(q, {{40, 96}, {60, 96}, {60, 112}});
  };
  Shape band = [](Vec2 p) { return sdf::Rect(p, 40, 14, 320, 96, 16); };
  // One shadow is cast from the union of all three shapes; separate shadows would add up where the
  // shapes overlap.
  DropShadow(c, [&](Vec2 p) { return std::min(std::min(tailShape(p), band(p)), foldShape(p)); }, Hex(0x3A0A1E, 0.35f),
             4, {0, 5});
  c.Fill(tailShape, [&](Vec2 p) { return Vertical(Scale(tail, 1.1f), tail, p, 44, 112); });
  c.FillColor(foldShape, fold);
  // Painted after the tails and folds to hide their inner parts: the tails run on to x 60, but the
  // band starts at x 40.
  c.Fill(band, [&](Vec2 p) { return Vertical(band0, band1, p, 14, 96); });
  c.Fill([](Vec2 p) { return sdf::Rect(p, 50, 20, 310, 52, 12); },
         [](Vec2 p) { return WithAlpha(kWhite, 0.38f * (1 - Clamp01((p.y - 20) / 32)) + 0.04f); }, 1.5f);
  c.FillColor([&](Vec2 p) { return sdf::Outline(sdf::Rect(p, 46, 20, 314, 90, 11), 1.0f); }, Hex(0xFFFFFF, 0.35f));
  c.FillColor([&](Vec2 p) { return sdf::Outline(band(p) + 0.8f, 0.8f); }, Hex(0x9E2246, 0.6f));
  return c;
}

Canvas Cell() {
  Canvas c(160, 160);
  Shape lip = [](Vec2 p) { return sdf::Rect(p, 8, 10, 152, 152, 28); };
  Shape face = [](Vec2 p) { return sdf::Rect(p, 8, 6, 152, 146, 28); };
  DropShadow(c, lip, Hex(0x0B1533, 0.25f), 3, {0, 3});
  c.FillColor(lip, Hex(0xC3CEE6));
  c.Fill(face, [](Vec2 p) { return Vertical(Hex(0xFFFFFF), Hex(0xE8EDF8), p, 6, 146); });
  c.FillColor([&](Vec2 p) { return sdf::Outline(face(p) + 0.7f, 0.7f); }, Hex(0xAFBCD8, 0.7f));
  c.FillColor([&](Vec2 p) { return std::max(sdf::Outline(face(p) + 2.0f, 1.0f), p.y - 50); }, Hex(0xFFFFFF, 0.9f));
  return c;
}

// A tab with rounded top corners and a flat foot.
Canvas Tab(bool on) {
  Canvas c(200, 100);
  // The rectangle runs to y 140 on a canvas 100 high, so its lower corners, which start at y 110,
  // are cut off and the foot is flat.
  Shape face = [](Vec2 p) { return sdf::Rect(p, 6, 8, 194, 140, 30); };
  // The inactive tab is dark enough for its white label to read at 4.5 : 1.
  Color top = on ? Hex(0xFFFFFF) : Hex(0x62749C), bottom = on ? Hex(0xF0F4FB) : Hex(0x55668C);
  // Shifted up by one pixel, unlike the other shadows here, as the foot meets the canvas edge.
  DropShadow(c, face, Hex(0x0B1533, 0.25f), 3, {0, -1});
  c.Fill(face, [&](Vec2 p) { return Vertical(top, bottom, p, 8, 100); });
  c.FillColor([&](Vec2 p) { return std::max(sdf::Outline(face(p) + 1.5f, 1.0f), p.y - 50); },
              Hex(0xFFFFFF, on ? 0.9f : 0.45f));
  c.FillColor([&](Vec2 p) { return sdf::Outline(face(p) + 0.6f, 0.6f); }, Hex(0x6C7FA6, on ? 0.35f : 0.5f));
  if (!on)
    c.Fill([](Vec2 p) { return std::max(sdf::Rect(p, 6, 8, 194, 140, 30), 80 - p.y); },
           [](Vec2 p) { return WithAlpha(Hex(0x223055), 0.25f * Clamp01((p.y - 80) / 20)); });
  return c;
}

Canvas BarBackground() {
  Canvas c(120, 48);
  Shape track = [](Vec2 p) { return sdf::Rect(p, 2, 2, 118, 46, 22); };
  c.FillColor(track, Hex(0x18214A, 0.55f));
  // Inside the track but outside a copy lowered by 5 pixels: what remains is a soft inner shadow
  // along the top.
  c.FillColor([&](Vec2 p) { return std::max(track(p), -sdf::Rect(p, 2, 7, 118, 52, 22)); }, Hex(0x070B20, 0.35f), 3.0f);
  c.FillColor([&](Vec2 p) { return std::max(sdf::Outline(track(p) + 0.8f, 0.8f), 30 - p.y); }, Hex(0xFFFFFF, 0.35f));
  return c;
}

Canvas BarFill() {
  Canvas c(120, 48);
  // Inset 4 pixels from the track of BarBackground on an equal canvas, so the two line up when
  // laid over each other at the same size.
  Shape bar = [](Vec2 p) { return sdf::Rect(p, 6, 6, 114, 42, 18); };
  c.Fill(bar, [](Vec2 p) { return Vertical(Hex(0xFFE46B), Hex(0xFF9F1C), p, 6, 42); });
  c.Fill([](Vec2 p) { return sdf::Rect(p, 14, 9, 106, 22, 6.5f); },
         [](Vec2 p) { return WithAlpha(kWhite, 0.55f * (1 - Clamp01((p.y - 9) / 13)) + 0.1f); }, 1.5f);
  c.FillColor([&](Vec2 p) { return sdf::Outline(bar(p) + 0.7f, 0.7f); }, Hex(0xC9700A, 0.6f));
  return c;
}

Canvas White() {
  Canvas c(4, 4);
  c.Wash([](Vec2) { return kWhite; });
  return c;
}

Canvas Circle() {
  Canvas c(128, 128);
  // Radius 63 rather than 64 leaves a pixel for the smoothed edge.
  c.FillColor([](Vec2 p) { return sdf::Circle(p, {64, 64}, 63); }, kWhite);
  return c;
}

// A bright diagonal streak with a thinner companion, soft across its width.
Canvas Shine() {
  Canvas c(128, 128);
  c.Wash([](Vec2 p) {
    // Signed distance from the diagonal x + y = 128, with 0.7071 as 1/sqrt(2). The thin streak
    // peaks at d = -30, towards the top left.
    float d = (p.x + p.y - 128) * 0.7071f;
    float wide = std::exp(-(d * d) / (2 * 11.0f * 11.0f));
    float e = d + 30;
    float thin = std::exp(-(e * e) / (2 * 4.0f * 4.0f));
    return WithAlpha(kWhite, Clamp01(0.85f * wide + 0.6f * thin));
  });
  return c;
}

}  // namespace

void AddWidgets(Recipes& out) {
  // The lip's lower corners start at y 72 (112 - 40), exactly 56 above the canvas bottom; a larger
  // radius needs a larger border.
  constexpr std::array<int, 4> kButton{56, 56, 56, 56};
  out.push_back({"UI/button_green",
                 [] {
                   return Button({Hex(0x2A9636), Hex(0x1C7026), Hex(0x14521C), Hex(0x8EE07A)});
                 },
                 kButton});
  out.push_back({"UI/button_blue",
                 [] {
                   return Button({Hex(0x2674D4), Hex(0x1A54AA), Hex(0x123C7C), Hex(0x8CCBFF)});
                 },
                 kButton});
  out.push_back({"UI/button_orange",
                 [] {
                   return Button({Hex(0xD05A08), Hex(0xAE4404), Hex(0x7E3002), Hex(0xFFC070)});
                 },
                 kButton});
  out.push_back({"UI/button_grey",
                 [] {
                   return Button({Hex(0xE3E8F0), Hex(0xA9B4C4), Hex(0x7A8597), Hex(0xFFFFFF)});
                 },
                 kButton});
  out.push_back({"UI/panel", Panel, {72, 72, 72, 72}});
  // The 96-pixel sides hold the tails (to x 60) and the band's corners (to x 56), so widening
  // stretches plain band only.
  out.push_back({"UI/panel_header", PanelHeader, {96, 40, 96, 40}});
  out.push_back({"UI/cell", Cell, {44, 44, 44, 44}});
  // Borders run left, bottom, right, top; 4 is enough at the bottom because the foot has no
  // corners.
  out.push_back({"UI/tab_on", [] { return Tab(true); }, {44, 4, 44, 44}});
  out.push_back({"UI/tab_off", [] { return Tab(false); }, {44, 4, 44, 44}});
  // The track's round ends finish at x 24 (2 + 22), and those of the fill also at 24 (6 + 18),
  // hence equal borders.
  out.push_back({"UI/bar_bg", BarBackground, {24, 22, 24, 22}});
  out.push_back({"UI/bar_fill", BarFill, {24, 22, 24, 22}});
  // With no border given, the zero default marks these last three as simple sprites.
  out.push_back({"UI/white", White});
  out.push_back({"UI/circle", Circle});
  out.push_back({"UI/shine", Shine});
}

}  // namespace sprites
