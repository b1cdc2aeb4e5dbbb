// Easing curves as data: one table of functions indexed by Ease, each mapping progress 0..1 to
// eased progress (0 -> 0, 1 -> 1; Back and Elastic overshoot in between). Names look up both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Count
};

// The ease every tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

using EaseFunction = float (*)(float t);

struct EaseEntry {
  std::string_view name;  // "Linear", "OutBack", ...
  EaseFunction function;
};

namespace detail {
extern const EaseEntry* const kEaseTable;
}

// The table itself, indexed by static_cast<int>(Ease); Ease::Count entries.
inline const EaseEntry* EaseTable() { return detail::kEaseTable; }

// Eased progress for `t` in 0..1 (values outside are clamped first, NaN counts as 0).
inline float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  auto i = static_cast<unsigned>(ease);
  return detail::kEaseTable[i < static_cast<unsigned>(Ease::Count) ? i : static_cast<unsigned>(kDefaultEase)].function(
      t);
}
std::string_view EaseName(Ease ease);
// Exact, case-sensitive match of a table name ("OutBack"); nullopt for anything else.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
