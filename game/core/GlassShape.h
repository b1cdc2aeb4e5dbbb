// The inside of each tube skin's glass as an outline: the one shape both the sprite generator
// (which draws the glass and its mask from it) and the liquid model (which fills it) use.
// Picture pixels of the tube picture, x from its left edge, y down from its top.
#pragma once

#include <cmath>
#include <vector>

namespace glass {

struct Point {
  float x = 0, y = 0;
};

inline constexpr int kSkins = 6;
inline constexpr float kPictureWidth = 150, kPictureHeight = 340;
inline constexpr float kCentreX = 75;
// The mouth: the open top of every skin's inside.
inline constexpr float kMouth = 24;
// The lowest point of every skin's inside.
inline constexpr float kBottom = 318;
// Four units fill this share of the inside below the mouth.
inline constexpr float kFullShare = 0.88f;

// The right-hand wall from the mouth down, the last point on the bottom.
struct Wall {
  float y = 0, halfWidth = 0;
};
using Profile = std::vector<Wall>;

namespace detail {

inline constexpr float kPi = 3.14159265f;

// A quarter turn from the wall (half-width hw, at y0) round a corner of `radius` into a flat bottom.
inline void Corner(Profile& p, float hw, float bottom, float radius, int steps = 8) {
  const float cy = bottom - radius, cx = hw - radius;
  for (int i = 0; i <= steps; ++i) {
    const float a = kPi / 2 * static_cast<float>(i) / static_cast<float>(steps);
    p.push_back({cy + radius * std::sin(a), cx + radius * std::cos(a)});
  }
  p.push_back({bottom, 0});
}

// An eased change of half-width from (y0, w0) to (y1, w1): a shoulder or a waist.
inline void Ease(Profile& p, float y0, float w0, float y1, float w1, int steps = 8) {
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float s = t * t * (3 - 2 * t);
    p.push_back({y0 + (y1 - y0) * t, w0 + (w1 - w0) * s});
  }
}

}  // namespace detail

// Classic test tube, flask, square vial, potion bottle, hourglass, rounded jar.
inline Profile ProfileOf(int skin) {
  using detail::Corner;
  using detail::Ease;
  Profile p;
  switch (skin) {
    case 1:
      p = {{kMouth, 36}, {84, 36}};
      Ease(p, 84, 36, 136, 58);
      Corner(p, 58, kBottom, 30);
      break;
    case 2:
      p = {{kMouth, 40}, {66, 40}};
      Ease(p, 66, 40, 88, 53, 5);
      Corner(p, 53, kBottom, 12, 5);
      break;
    case 3: {
      p = {{kMouth, 30}, {100, 30}};
      // A round belly under the neck.
      const float cy = 226, ry = kBottom - cy, rx = 62;
      Ease(p, 100, 30, 140, rx * std::sqrt(1 - (cy - 140) * (cy - 140) / (ry * ry)), 6);
      for (int i = 1; i <= 16; ++i) {
        const float y = 140 + (kBottom - 140) * static_cast<float>(i) / 16;
        const float d = std::fmin(1.0f, (y - cy) * (y - cy) / (ry * ry));
        p.push_back({y, rx * std::sqrt(std::fmax(0.0f, 1 - d))});
      }
      break;
    }
    case 4:
      p = {{kMouth, 46}};
      Ease(p, kMouth, 46, 70, 56, 6);
      Ease(p, 70, 56, 150, 44, 8);
      Ease(p, 150, 44, 220, 58, 8);
      Corner(p, 58, kBottom, 30);
      break;
    case 5:
      p = {{kMouth, 50}, {52, 50}};
      Ease(p, 52, 50, 76, 60, 5);
      Corner(p, 60, kBottom, 38);
      break;
    default:
      p = {{kMouth, 50}};
      Corner(p, 50, kBottom, 50, 12);
      break;
  }
  return p;
}

// The inside as a closed outline, counter-clockwise on screen (y down: clockwise in numbers):
// down the right wall, across the bottom, up the left wall, then across the mouth. `top` moves
// the first and last points up, so the shape can continue past the mouth.
inline std::vector<Point> Outline(int skin, float top = kMouth) {
  const Profile p = ProfileOf(skin);
  std::vector<Point> out;
  out.reserve(p.size() * 2);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const float y = i == 0 ? top : p[i].y;
    if (p[i].halfWidth > 0) out.push_back({kCentreX + p[i].halfWidth, y});
  }
  out.push_back({kCentreX, p.back().y});
  for (std::size_t i = p.size(); i-- > 0;) {
    const float y = i == 0 ? top : p[i].y;
    if (p[i].halfWidth > 0) out.push_back({kCentreX - p[i].halfWidth, y});
  }
  return out;
}

}  // namespace glass
