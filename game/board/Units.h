// One bottle's liquid as the rules see it: four slots from the bottom up (-1 empty, 0..11 colour
// ids), filled without gaps. A plain value with no view, no timing and no services.
#pragma once

#include <array>

namespace board {

// Slots bottom first: -1 empty, 0..11 colour ids.
using Slots = std::array<int, 4>;

class Units {
 public:
  static constexpr int SLOTS = 4;
  static constexpr int EMPTY = -1;

  Units() = default;
  // Takes the slots as they are; the filled slots are expected to run from the bottom up.
  explicit Units(const Slots& slots) : _slots(slots) {}

  const Slots& slots() const { return _slots; }
  int operator[](int slot) const { return _slots[static_cast<std::size_t>(slot)]; }

  // Filled slots: the index of the first empty one, 4 when none is.
  int Size() const;
  int Free() const { return SLOTS - Size(); }
  bool IsEmpty() const { return Size() == 0; }
  // The top unit's colour; -1 when empty.
  int Top() const;
  // The uppermost units of one colour; 0 when empty.
  int TopRun() const;
  // Four units of one colour.
  bool IsComplete() const;

  // Puts up to `count` units of `colour` on top, as many as fit; returns how many went in.
  int Receive(int colour, int count);
  // Takes up to `count` units off the top; returns how many came off.
  int Give(int count);

  friend bool operator==(const Units&, const Units&) = default;

 private:
  Slots _slots{EMPTY, EMPTY, EMPTY, EMPTY};
};

}  // namespace board
