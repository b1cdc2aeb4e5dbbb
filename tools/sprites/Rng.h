// The generator's own random numbers: a fixed-seed SplitMix64 stream, so scattered details
// (stars, bokeh, confetti) land in the same place on every run and every machine.
#pragma once

#include <cstdint>

namespace sprites {

class Rng {
 public:
  explicit Rng(uint64_t seed) : _state(seed) {}
  uint64_t Next() {
    uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

 private:
  uint64_t _state;
};

}  // namespace sprites
