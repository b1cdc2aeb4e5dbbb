// Signed distance functions in pixels (negative inside) for the procedural sprites: primitives,
// boolean and smooth blends, and the coverage that turns a distance into anti-aliased alpha.
#pragma once

#include <vector>

#include "tools/sprites/Vec2.h"

namespace sprites::sdf {

inline float Circle(Vec2 p, Vec2 centre, float radius) { return Length(p - centre) - radius; }

// Rectangle of half size `half` around `centre` with corners rounded by `radius`.
inline float Box(Vec2 p, Vec2 centre, Vec2 half, float radius = 0) {
  Vec2 q = Abs(p - centre) - half + Vec2{radius, radius};
  return Length(Max(q, 0)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Rectangle spanning [x0, x1] × [y0, y1] with rounded corners.
inline float Rect(Vec2 p, float x0, float y0, float x1, float y1, float radius = 0) {
  return Box(p, {(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, radius);
}

// Capsule: the segment a-b thickened by `radius`.
inline float Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
  Vec2 pa = p - a, ba = b - a;
  float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
  return Length(pa - ba * h) - radius;
}

// Ellipse with radii r (a close approximation, exact on the axes).
inline float Ellipse(Vec2 p, Vec2 centre, Vec2 r) {
  Vec2 q = p - centre;
  float k0 = Length({q.x / r.x, q.y / r.y});
  float k1 = Length({q.x / (r.x * r.x), q.y / (r.y * r.y)});
  if (k1 < 1e-6f) return -std::min(r.x, r.y);
  return k0 * (k0 - 1.0f) / k1;
}

// Polygon through the vertices in order (either winding).
inline float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = Dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec2 e = v[j] - v[i], w = p - v[i];
    Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
    d = std::min(d, Dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Arc of radius `ra` and stroke half-width `rb` with round ends, centred on `centre`,
// opening `halfAngle` either side of the direction `towards` (radians, 0 = up, clockwise).
inline float Arc(Vec2 p, Vec2 centre, float towards, float halfAngle, float ra, float rb) {
  Vec2 q = p - centre;
  float c = std::cos(towards), s = std::sin(towards);
  // Local frame whose +y axis points along `towards`.
  Vec2 l{c * q.x + s * q.y, s * q.x - c * q.y};
  l.x = std::fabs(l.x);
  Vec2 sc{std::sin(halfAngle), std::cos(halfAngle)};
  if (sc.y * l.x > sc.x * l.y) return Length(l - sc * ra) - rb;
  return std::fabs(Length(l) - ra) - rb;
}

// A star's outline: `points` tips at radius `outer`, notches at `inner`, first tip at `angle`.
inline std::vector<Vec2> StarPoints(Vec2 centre, int points, float outer, float inner, float angle = -kPi / 2) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    float r = (i % 2 == 0) ? outer : inner;
    float a = angle + kPi * i / points;
    v.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return v;
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
// Union that fillets the joint over about `k` pixels.
inline float SmoothUnion(float a, float b, float k) {
  float h = std::max(k - std::fabs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}
inline float SmoothSubtract(float a, float b, float k) { return -SmoothUnion(-a, b, k); }
// The band of width 2 × halfWidth around the outline of a shape.
inline float Outline(float d, float halfWidth) { return std::fabs(d) - halfWidth; }

// Fraction of a pixel covered by a shape whose edge is `d` pixels away, softened over `soft` pixels.
inline float Coverage(float d, float soft = 1.0f) { return Clamp01(0.5f - d / soft); }

}  // namespace sprites::sdf
