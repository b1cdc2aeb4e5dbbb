/*
 * Composites, blurs and exports a picture held as premultiplied floats. Since colour already
 * carries its alpha, compositing and blurring can treat the four channels alike, and division by
 * alpha waits until the 8-bit export. The blur alternates horizontal and vertical box passes over
 * the same pixels. The export works in stages that depend on each other: alpha bytes come first,
 * then colour spreads outward from visible pixels, and the colour bytes are written last.
 */
#include "tools/sprites/Canvas.h"

#include <cmath>

namespace sprites {
namespace {

// Ordered dither offset in [-0.5, 0.5) from an 8×8 Bayer matrix, shifted per channel. A fixed
// pattern breaks up banding in soft gradients and, unlike noise, still compresses well.
float Dither(int x, int y, int channel) {
  static const uint8_t kBayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                       {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                       {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                       {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
  // The added half centres the pattern: entries 0 to 63 become -0.492 to +0.492, averaging zero,
  // so dithering leaves the mean brightness alone. The mask of 7 repeats the matrix every 8
  // pixels.
  return (kBayer[(y + channel * 3) & 7][(x + channel * 5) & 7] + 0.5f) / 64.0f - 0.5f;
}

uint8_t Quantize(float v, float noise) {
  if (v <= 0) return 0;
  if (v >= 1) return 255;
  // Rounds to nearest when noise is 0. With noise, 0.5 gives floor(128 + noise), so half the
  // matrix yields 127 and half 128, averaging the true 127.5.
  float q = std::floor(v * 255.0f + 0.5f + noise);
  return static_cast<uint8_t>(std::clamp(q, 0.0f, 255.0f));
}

}  // namespace

void Canvas::Draw(const Canvas& layer, float opacity, int dx, int dy) {
  for (int y = 0; y < layer._h; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= _h) continue;
    for (int x = 0; x < layer._w; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= _w) continue;
      const Premul& s = layer.at(x, y);
      Premul& d = at(tx, ty);
      // Opacity scales the layer's alpha before the remainder is taken: alpha 0.5 at opacity 0.5
      // covers 0.25 and keeps 0.75 of what lies beneath.
      float k = 1.0f - s.a * opacity;
      d = {s.r * opacity + d.r * k, s.g * opacity + d.g * k, s.b * opacity + d.b * k, s.a * opacity + d.a * k};
    }
  }
}

Canvas Canvas::Silhouette(Color color) const {
  Canvas out(_w, _h);
  for (size_t i = 0; i < _px.size(); ++i) {
    float a = _px[i].a * color.a;
    out._px[i] = {color.r * a, color.g * a, color.b * a, a};
  }
  return out;
}

void Canvas::BoxPass(int radius, bool horizontal) {
  int length = horizontal ? _w : _h, lines = horizontal ? _h : _w;
  // sums[i] holds the total of the pixels before i, so any window costs one subtraction and the
  // run time does not grow with the radius.
  std::vector<Premul> line(length), sums(length + 1);
  float norm = 1.0f / (2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    auto px = [&](int i) -> Premul& { return horizontal ? at(i, l) : at(l, i); };
    sums[0] = {};
    for (int i = 0; i < length; ++i) {
      const Premul& p = px(i);
      sums[i + 1] = {sums[i].r + p.r, sums[i].g + p.g, sums[i].b + p.b, sums[i].a + p.a};
    }
    for (int i = 0; i < length; ++i) {
      // The window is cut at the border while norm still divides by the full width, which is what
      // makes the outside count as clear: in an opaque row with radius 2, pixel 0 gets 3/5 = 0.6.
      int lo = std::max(i - radius, 0), hi = std::min(i + radius + 1, length);
      line[i] = {(sums[hi].r - sums[lo].r) * norm, (sums[hi].g - sums[lo].g) * norm, (sums[hi].b - sums[lo].b) * norm,
                 (sums[hi].a - sums[lo].a) * norm};
    }
    for (int i = 0; i < length; ++i) {
      Premul& p = px(i);
      // Subtracting float running totals can leave values slightly below 0 or above 1, so they are
      // pulled back into range.
      p = {std::max(line[i].r, 0.0f), std::max(line[i].g, 0.0f), std::max(line[i].b, 0.0f),
           std::clamp(line[i].a, 0.0f, 1.0f)};
    }
  }
}

void Canvas::Blur(float sigma) {
  // Three passes of a box of half-width r have the variance of a Gaussian with sigma² = r² + r.
  int box = std::max(1, static_cast<int>(std::lround(std::sqrt(sigma * sigma + 0.25f) - 0.5f)));
  // Sigma 6 gives sqrt(36.25) - 0.5 = 5.52, rounded to a radius of 6. The radius is at least 1, so
  // even sigma 0 softens the picture.
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(box, true);
    BoxPass(box, false);
  }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out(_px.size() * 4);
  std::vector<float> straight(_px.size() * 3);
  std::vector<uint8_t> known(_px.size());
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      size_t i = static_cast<size_t>(y) * _w + x;
      const Premul& p = _px[i];
      uint8_t a8 = Quantize(p.a, Dither(x, y, 3));
      out[i * 4 + 3] = a8;
      // Visibility is judged on the rounded byte, so a faint pixel whose alpha rounds to 0 is
      // refilled from its neighbours too.
      if (a8 == 0) continue;
      known[i] = 1;
      float inv = p.a > 0 ? 1.0f / p.a : 0.0f;
      straight[i * 3 + 0] = std::clamp(p.r * inv, 0.0f, 1.0f);
      straight[i * 3 + 1] = std::clamp(p.g * inv, 0.0f, 1.0f);
      straight[i * 3 + 2] = std::clamp(p.b * inv, 0.0f, 1.0f);
    }
  // Bleed colour a few pixels into the clear area, then give the rest the mean colour.
  for (int pass = 0; pass < 4; ++pass) {
    // Newly filled pixels go into a copy, so colour advances one pixel per pass whatever the scan
    // direction.
    std::vector<uint8_t> next = known;
    for (int y = 0; y < _h; ++y)
      for (int x = 0; x < _w; ++x) {
        size_t i = static_cast<size_t>(y) * _w + x;
        if (known[i]) continue;
        float sum[3] = {0, 0, 0};
        int n = 0;
        for (int oy = -1; oy <= 1; ++oy)
          for (int ox = -1; ox <= 1; ++ox) {
            int nx = x + ox, ny = y + oy;
            if (nx < 0 || ny < 0 || nx >= _w || ny >= _h) continue;
            size_t j = static_cast<size_t>(ny) * _w + nx;
            if (!known[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += straight[j * 3 + c];
            ++n;
          }
        if (n == 0) continue;
        for (int c = 0; c < 3; ++c) straight[i * 3 + c] = sum[c] / n;
        next[i] = 1;
      }
    known.swap(next);
  }
  double mean[3] = {0, 0, 0};
  double weight = 0;
  for (size_t i = 0; i < _px.size(); ++i) {
    if (!known[i]) continue;
    for (int c = 0; c < 3; ++c) mean[c] += straight[i * 3 + c];
    weight += 1;
  }
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      size_t i = static_cast<size_t>(y) * _w + x;
      for (int c = 0; c < 3; ++c) {
        // A picture with no visible pixel has no mean to use and falls back to white.
        float v = known[i] ? straight[i * 3 + c] : (weight > 0 ? static_cast<float>(mean[c] / weight) : 1.0f);
        out[i * 4 + c] = Quantize(v, out[i * 4 + 3] > 0 ? Dither(x, y, c) : 0.0f);
      }
    }
  return out;
}

}  // namespace sprites
