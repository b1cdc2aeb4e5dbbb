// A bottle packed into 16 bits for the solver: slot i (0 = bottom) in bits 4i..4i+3, holding the
// colour id + 1 (0 = empty). A table of every packed value answers the pour-rule questions at once.
#pragma once

#include <array>
#include <cstdint>

namespace solver {

using Packed = std::uint16_t;

struct BottleFacts {
  std::uint8_t size = 0;    // filled slots, 0..4
  std::uint8_t top = 0;     // colour id + 1 of the top unit, 0 when empty
  std::uint8_t run = 0;     // length of the top run (uppermost units of one colour)
  std::uint8_t runs = 0;    // number of runs from the bottom up
  std::uint8_t bottom = 0;  // colour id + 1 of the bottom unit, 0 when empty
  bool uniform = false;     // non-empty and one colour only
  bool complete = false;    // four units of one colour
  bool valid = false;       // filled slots are contiguous from the bottom and hold 1..12
};

class PackedBottle {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kColours = 12;

  static const BottleFacts& Facts(Packed bottle) { return Table()[bottle]; }
  // The whole table, indexed by packed value, for loops that look up many bottles.
  static const BottleFacts* Table();

  // Slots bottom first, -1 empty, 0..11 colours; an out-of-range id packs as an invalid nibble.
  static Packed Pack(const std::array<int, 4>& slots);
  static std::array<int, 4> Unpack(Packed bottle);

  // The pour rule: how many units the source may pour into the target (0 = refused).
  static int UnitsCanPour(Packed source, Packed target) {
    const BottleFacts& s = Facts(source);
    const BottleFacts& t = Facts(target);
    if (s.size == 0 || t.size == kSlots) return 0;
    if (t.size != 0 && t.top != s.top) return 0;
    int room = kSlots - t.size;
    return s.run < room ? s.run : room;
  }
  static Packed Remove(Packed bottle, int units) {
    int keep = Facts(bottle).size - units;
    return static_cast<Packed>(bottle & ((1u << (4 * keep)) - 1u));
  }
  static Packed Add(Packed bottle, int colourPlusOne, int units) {
    int at = Facts(bottle).size;
    unsigned out = bottle;
    for (int i = 0; i < units; ++i) out |= static_cast<unsigned>(colourPlusOne) << (4 * (at + i));
    return static_cast<Packed>(out);
  }
};

}  // namespace solver
