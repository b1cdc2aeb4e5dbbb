// The engine-wide random source (xorshift128). Range(int a, int b) draws from a up to but
// excluding b; Range(float a, float b) from a to b inclusive. Tests and the driver seed it.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();
  static std::uint32_t NextUInt();

  struct State {
    std::uint32_t x, y, z, w;
  };
  static State state() { return s; }
  static void SetState(State st) { s = st; }

 private:
  static State s;
};

}  // namespace engine
