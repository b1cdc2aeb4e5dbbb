// A floating-point RGBA picture with premultiplied alpha, and the painting operations the
// sprite families are drawn with: distance-shape fills with analytic anti-aliasing, layer
// compositing, blur for soft shadows and glows, and the 8-bit straight-alpha export.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sprites/Color.h"
#include "tools/sprites/Sdf.h"

namespace sprites {

// Pixel rectangle [x0, x1) × [y0, y1); the default covers any canvas.
struct Area {
  int x0 = 0, y0 = 0, x1 = 1 << 20, y1 = 1 << 20;
  static Area Around(Vec2 centre, float radius) {
    return {static_cast<int>(centre.x - radius) - 2, static_cast<int>(centre.y - radius) - 2,
            static_cast<int>(centre.x + radius) + 3, static_cast<int>(centre.y + radius) + 3};
  }
};

struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
 public:
  Canvas(int width, int height) : _w(width), _h(height), _px(static_cast<size_t>(width) * height) {}

  int width() const { return _w; }
  int height() const { return _h; }
  const Premul& at(int x, int y) const { return _px[static_cast<size_t>(y) * _w + x]; }
  Premul& at(int x, int y) { return _px[static_cast<size_t>(y) * _w + x]; }
  float Alpha(int x, int y) const { return at(x, y).a; }

  // Paints `paint(p)` (a straight-alpha Color) over the picture where `shape(p)` < 0, each pixel
  // weighted by its coverage; `soft` widens the anti-aliased edge to a soft one.
  template <class Shape, class Paint>
  void Fill(Shape&& shape, Paint&& paint, float soft = 1.0f, Area area = {}) {
    Clip(area);
    for (int y = area.y0; y < area.y1; ++y)
      for (int x = area.x0; x < area.x1; ++x) {
        Vec2 p{x + 0.5f, y + 0.5f};
        float cover = sdf::Coverage(shape(p), soft);
        if (cover <= 0) continue;
        Over(at(x, y), paint(p), cover);
      }
  }

  template <class Shape>
  void FillColor(Shape&& shape, Color color, float soft = 1.0f, Area area = {}) {
    Fill(
        shape, [color](Vec2) { return color; }, soft, area);
  }

  // Paints a colour over every pixel, weighted by `weight(p)` in 0..1 (gradients, glows).
  template <class Paint>
  void Wash(Paint&& paint, Area area = {}) {
    Clip(area);
    for (int y = area.y0; y < area.y1; ++y)
      for (int x = area.x0; x < area.x1; ++x) Over(at(x, y), paint(Vec2{x + 0.5f, y + 0.5f}), 1.0f);
  }

  // Removes the picture where `shape` lies, by `strength` (cut-outs such as a keyhole).
  template <class Shape>
  void Erase(Shape&& shape, float strength = 1.0f, float soft = 1.0f) {
    for (int y = 0; y < _h; ++y)
      for (int x = 0; x < _w; ++x) {
        float keep = 1.0f - strength * sdf::Coverage(shape(Vec2{x + 0.5f, y + 0.5f}), soft);
        Premul& d = at(x, y);
        d = {d.r * keep, d.g * keep, d.b * keep, d.a * keep};
      }
  }

  // Keeps the picture only by `weight(p)` in 0..1.
  template <class Weight>
  void Keep(Weight&& weight) {
    for (int y = 0; y < _h; ++y)
      for (int x = 0; x < _w; ++x) {
        float k = Clamp01(weight(Vec2{x + 0.5f, y + 0.5f}));
        Premul& d = at(x, y);
        d = {d.r * k, d.g * k, d.b * k, d.a * k};
      }
  }

  // Composites `layer` over this picture, shifted by (dx, dy) pixels.
  void Draw(const Canvas& layer, float opacity = 1.0f, int dx = 0, int dy = 0);
  // The same shape in one flat colour, alpha scaled by the colour's alpha (shadows, glows).
  Canvas Silhouette(Color color) const;
  // Gaussian-like blur (three box passes) of standard deviation about `sigma` pixels; outside
  // the picture counts as clear.
  void Blur(float sigma);
  // Straight-alpha 8-bit RGBA rows, top row first, lightly dithered against banding; fully
  // clear pixels take the colour of their neighbours so filtering never pulls in black fringes.
  std::vector<uint8_t> ToRgba8() const;

 private:
  static void Over(Premul& d, Color c, float cover) {
    float a = c.a * cover;
    float k = 1.0f - a;
    d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
  }
  void Clip(Area& area) const {
    area.x0 = std::max(area.x0, 0);
    area.y0 = std::max(area.y0, 0);
    area.x1 = std::min(area.x1, _w);
    area.y1 = std::min(area.y1, _h);
  }
  void BoxPass(int radius, bool horizontal);

  int _w, _h;
  std::vector<Premul> _px;
};

}  // namespace sprites
