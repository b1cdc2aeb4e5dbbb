/*
 * Cuts polygons at horizontal lines, measures the pieces, and searches backwards from an area to
 * the level or tilt that gives it. LevelHolding bisects on AreaBelow; TiltHolding bisects on
 * HeldBelowLip, turning the original outline afresh at each step. Polygons close implicitly from
 * last point to first, and the lip functions read that closing edge as the mouth, so the starting
 * point of a glass outline matters. Here y grows upwards.
 */
#include "game/core/LiquidGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace liquid {
namespace {

// Sutherland–Hodgman against one horizontal half-plane: keeps points with sign × (y − level) <= 0.
Polygon ClipHorizontal(const Polygon& polygon, float level, float sign) {
  Polygon out;
  const std::size_t n = polygon.size();
  if (n < 3) return out;
  // A single cut adds two points to a convex polygon; a concave one may cross more often and make
  // the vector grow.
  out.reserve(n + 2);
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    const float da = sign * (a.y - level), db = sign * (b.y - level);
    if (da <= 0) out.push_back(a);
    // A point on the line is already kept above, so only strict sign changes add a crossing;
    // otherwise that point would appear twice.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      // The signs differ, so the divisor cannot be zero: da = -1 and db = 3 give t = 0.25. The new
      // point takes `level` itself as its y, which keeps the cut exactly flat.
      const float t = da / (da - db);
      out.push_back({a.x + (b.x - a.x) * t, level});
    }
  }
  if (out.size() < 3) out.clear();
  return out;
}

}  // namespace

float SignedArea(const Polygon& polygon) {
  float sum = 0;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

float Area(const Polygon& polygon) { return std::fabs(SignedArea(polygon)); }

Polygon Below(const Polygon& polygon, float level) { return ClipHorizontal(polygon, level, 1); }
Polygon Above(const Polygon& polygon, float level) { return ClipHorizontal(polygon, level, -1); }
Polygon Slab(const Polygon& polygon, float bottom, float top) { return Below(Above(polygon, bottom), top); }
// The clipped outline's shoelace sum, walked without building it: this runs inside the level search.
float AreaBelow(const Polygon& polygon, float level) {
  const std::size_t n = polygon.size();
  if (n < 3) return 0;
  float sum = 0;
  bool started = false;
  engine::Vector2 first{}, last{};
  // Adds the cross term with the previous point, so only the first and last points need storing.
  // The keep and crossing tests below must match ClipHorizontal, or the area would differ from
  // that of Below.
  auto emit = [&](engine::Vector2 p) {
    if (started)
      sum += last.x * p.y - p.x * last.y;
    else
      first = p, started = true;
    last = p;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    const float da = a.y - level, db = b.y - level;
    if (da <= 0) emit(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) emit({a.x + (b.x - a.x) * (da / (da - db)), level});
  }
  // Closes the ring. When a concave polygon is cut into several pieces, the joining edges run
  // along the level line and cancel out, so the sum stays right.
  if (started) sum += last.x * first.y - first.x * last.y;
  return std::fabs(sum) / 2;
}

float Lowest(const Polygon& polygon) {
  // An empty polygon returns this starting value, the largest float.
  float y = std::numeric_limits<float>::max();
  for (engine::Vector2 p : polygon) y = std::min(y, p.y);
  return y;
}

float Highest(const Polygon& polygon) {
  float y = std::numeric_limits<float>::lowest();
  for (engine::Vector2 p : polygon) y = std::max(y, p.y);
  return y;
}

// The area below a level grows monotonically with the level: bisection finds it to a hair.
float LevelHolding(const Polygon& polygon, float area, float from) {
  float low = std::max(from, Lowest(polygon)), high = Highest(polygon);
  if (area <= 0) return Lowest(polygon);
  // An area the polygon cannot exceed gives its top, so the bisection below deals only with levels
  // that exist inside it.
  if (area >= Area(polygon)) return high;
  // Keeps the wanted level between low and high. The step limit ends the search even where
  // coordinates are too large for floats to come within 0.001.
  for (int i = 0; i < 48 && high - low > 1e-3f; ++i) {
    const float mid = (low + high) / 2;
    (AreaBelow(polygon, mid) < area ? low : high) = mid;
  }
  return (low + high) / 2;
}

bool Crossing(const Polygon& polygon, float level, float& left, float& right) {
  left = std::numeric_limits<float>::max();
  right = std::numeric_limits<float>::lowest();
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    // Skips edges wholly on one side, and level edges, which would divide by zero; the neighbours
    // of a level edge supply its end points.
    if ((a.y - level) * (b.y - level) > 0 || a.y == b.y) continue;
    const float x = a.x + (level - a.y) * (b.x - a.x) / (b.y - a.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // With no edge hit, left keeps the largest float and right the lowest, so the test fails.
  return left <= right;
}

bool Contains(const Polygon& polygon, engine::Vector2 p) {
  bool inside = false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const engine::Vector2 a = polygon[i], b = polygon[j];
    // Counting one end as above only when strictly so makes a ray through a shared corner count
    // correctly, and rules out level edges before the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float DistanceToEdges(const Polygon& polygon, engine::Vector2 p) {
  float best = std::numeric_limits<float>::max();
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % n];
    const engine::Vector2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
    const float len = ab.x * ab.x + ab.y * ab.y;
    // Projects the point onto the edge and clamps to its ends; an edge of no length counts as a
    // single point.
    const float t = len > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len, 0.0f, 1.0f) : 0;
    best = std::min(best, std::hypot(ap.x - ab.x * t, ap.y - ab.y * t));
  }
  return best;
}

engine::Vector2 Lip(const Polygon& glass) {
  if (glass.empty()) return {};
  const engine::Vector2 a = glass.back(), b = glass.front();
  if (std::fabs(a.y - b.y) < 1e-3f) return a.x > b.x ? a : b;
  return a.y < b.y ? a : b;
}

float HeldBelowLip(const Polygon& glass) { return AreaBelow(glass, Lip(glass).y); }

Polygon Turned(const Polygon& outline, float degrees) {
  const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  Polygon out(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i)
    out[i] = {c * outline[i].x - s * outline[i].y, s * outline[i].x + c * outline[i].y};
  return out;
}

float TiltHolding(const Polygon& outline, float area, float from, float to) {
  // Past these two checks `from` holds more than `area` and `to` holds less, and each step keeps
  // it so. The bounds may run either way, hence the absolute difference.
  if (HeldBelowLip(Turned(outline, from)) <= area) return from;
  if (HeldBelowLip(Turned(outline, to)) >= area) return to;
  for (int i = 0; i < 40 && std::fabs(to - from) > 1e-3f; ++i) {
    const float mid = (from + to) / 2;
    (HeldBelowLip(Turned(outline, mid)) > area ? from : to) = mid;
  }
  // This end never holds more than `area`, so at the returned tilt the liquid has reached the lip
  // rather than stopping just short of it.
  return to;
}

}  // namespace liquid
