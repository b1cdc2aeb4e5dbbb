/*
 * Holds the easing formulas and the table that ties each one to its name and its Ease value.
 * Evaluate in the header calls the functions through kEaseTable and only for progress strictly
 * between 0 and 1, so they do no clamping of their own. The InOut curves switch formula at t =
 * 0.5, where both halves meet at 0.5. EaseName and EaseFromName read the same table, so names and
 * functions stay paired.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float Linear(float t) { return t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float OutSine(float t) { return std::sin(t * kPi / 2); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1) / 2; }

// Raises t to the power N with N - 1 multiplications; N is at least 1.
template <int N>
float Power(float t) {
  float r = t;
  for (int i = 1; i < N; ++i) r *= t;
  return r;
}
template <int N>
float InPower(float t) {
  return Power<N>(t);
}
template <int N>
float OutPower(float t) {
  return 1 - Power<N>(1 - t);
}
template <int N>
float InOutPower(float t) {
  // The factor 2^(N-1) makes the first half end at 0.5: for N = 3, 4 * 0.125 = 0.5. The second
  // half is the first one mirrored.
  return t < 0.5f ? static_cast<float>(1 << (N - 1)) * Power<N>(t) : 1 - Power<N>(-2 * t + 2) / 2;
}

// At t = 0 this gives 2^-10, about 0.001, rather than 0; Evaluate returns the exact end values
// itself.
float InExpo(float t) { return std::pow(2.0f, 10 * t - 10); }
float OutExpo(float t) { return 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t) { return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2; }

float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

// The cubic and square factors differ by 1, so the curve ends at 1. In between it dips below zero:
// at t = 0.5 it is about -0.088.
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float OutBack(float t) {
  float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
  float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float InElastic(float t) { return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic); }
float OutElastic(float t) { return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1; }
float InOutElastic(float t) {
  float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
}

// Four parabolas of equal steepness, each shifted to its own lowest point. The constants make
// neighbours meet at 1: at t = 1 / d the first gives 7.5625 / 7.5625 = 1, and the second gives
// 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) { return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }

// The order must match the Ease enum, because the value is the index. The assertion below checks
// only the number of entries, so two swapped rows would go unnoticed.
constexpr EaseEntry kTable[] = {
    {"Linear", Linear},
    {"InSine", InSine},
    {"OutSine", OutSine},
    {"InOutSine", InOutSine},
    {"InQuad", InPower<2>},
    {"OutQuad", OutPower<2>},
    {"InOutQuad", InOutPower<2>},
    {"InCubic", InPower<3>},
    {"OutCubic", OutPower<3>},
    {"InOutCubic", InOutPower<3>},
    {"InQuart", InPower<4>},
    {"OutQuart", OutPower<4>},
    {"InOutQuart", InOutPower<4>},
    {"InQuint", InPower<5>},
    {"OutQuint", OutPower<5>},
    {"InOutQuint", InOutPower<5>},
    {"InExpo", InExpo},
    {"OutExpo", OutExpo},
    {"InOutExpo", InOutExpo},
    {"InCirc", InCirc},
    {"OutCirc", OutCirc},
    {"InOutCirc", InOutCirc},
    {"InBack", InBack},
    {"OutBack", OutBack},
    {"InOutBack", InOutBack},
    {"InElastic", InElastic},
    {"OutElastic", OutElastic},
    {"InOutElastic", InOutElastic},
    {"InBounce", InBounce},
    {"OutBounce", OutBounce},
    {"InOutBounce", InOutBounce},
};
constexpr std::size_t kCount = static_cast<std::size_t>(Ease::Count);
static_assert(std::size(kTable) == kCount, "one entry per Ease");

// Values outside the enum, Ease::Count included, fall back to the default ease, so the table is
// never read past its end.
int IndexOf(Ease ease) {
  int i = static_cast<int>(ease);
  return i >= 0 && i < static_cast<int>(Ease::Count) ? i : static_cast<int>(kDefaultEase);
}

}  // namespace

namespace detail {
extern const EaseEntry* const kEaseTable = kTable;
}

std::string_view EaseName(Ease ease) { return kTable[IndexOf(ease)].name; }

std::optional<Ease> EaseFromName(std::string_view name) {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (kTable[i].name == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
