#include "engine/core/Random.h"

namespace engine {

Random::State Random::s{123456789u, 362436069u, 521288629u, 88675123u};

void Random::InitState(std::uint32_t seed) {
  // Spread the seed over the four words with the multiplier of the classic MT initialisation.
  s.x = seed;
  s.y = s.x * 1812433253u + 1;
  s.z = s.y * 1812433253u + 1;
  s.w = s.z * 1812433253u + 1;
  if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
}

std::uint32_t Random::NextUInt() { return Step(s); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (minInclusive == maxExclusive) return minInclusive;
  // A reversed range draws from (max, min], mirroring the forward case.
  bool reversed = maxExclusive < minInclusive;
  std::int64_t lo = reversed ? maxExclusive : minInclusive;
  std::int64_t span = reversed ? static_cast<std::int64_t>(minInclusive) - maxExclusive
                               : static_cast<std::int64_t>(maxExclusive) - minInclusive;
  auto offset = static_cast<std::int64_t>(NextUInt() % static_cast<std::uint64_t>(span));
  return static_cast<int>(reversed ? lo + 1 + offset : lo + offset);
}

float Random::value() { return static_cast<float>(NextUInt() & 0xffffffu) / static_cast<float>(0xffffffu); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
