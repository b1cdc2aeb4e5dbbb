// The generator's own random source (splitmix64): the same seed gives the same numbers on
// every compiler and library, so the synthesised clips come out byte for byte the same.
#pragma once

#include <cstdint>

namespace sounds {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform in [-1, 1): white noise.
  double Noise() { return 2.0 * Unit() - 1.0; }

 private:
  std::uint64_t _state;
};

}  // namespace sounds
