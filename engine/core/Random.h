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
  // One step of the generator on any state: NextUInt is Step on the engine's own state, and hot
  // loops may run it on a local copy to draw the same numbers faster.
  static std::uint32_t Step(State& st) {
    std::uint32_t t = st.x ^ (st.x << 11);
    st.x = st.y;
    st.y = st.z;
    st.z = st.w;
    st.w = st.w ^ (st.w >> 19) ^ t ^ (t >> 8);
    return st.w;
  }

 private:
  static State s;
};

}  // namespace engine
