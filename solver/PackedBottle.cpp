/*
 * Works out the facts of all 65536 bottle values on first use and keeps them for the whole
 * process. A pour check or solver loop then costs an array read instead of a walk over the slots.
 * Packing adds one to each colour id and unpacking takes it off, which leaves zero for an empty
 * slot.
 */
#include "solver/PackedBottle.h"

#include <vector>

namespace solver {
namespace {

BottleFacts Describe(Packed bottle) {
  BottleFacts f;
  int nibble[4];
  for (int i = 0; i < 4; ++i) nibble[i] = (bottle >> (4 * i)) & 0xF;
  int size = 0;
  while (size < 4 && nibble[size] != 0) ++size;
  f.valid = true;
  for (int i = 0; i < 4; ++i) {
    // The size count stops at the first empty slot, so 0x0102 has size 1 and its filled slot 2
    // makes it invalid.
    if (i >= size && nibble[i] != 0) f.valid = false;
    if (i < size && nibble[i] > PackedBottle::kColours) f.valid = false;
  }
  f.size = static_cast<std::uint8_t>(size);
  if (size == 0) return f;
  f.bottom = static_cast<std::uint8_t>(nibble[0]);
  f.top = static_cast<std::uint8_t>(nibble[size - 1]);
  int run = 1;
  while (run < size && nibble[size - 1 - run] == f.top) ++run;
  f.run = static_cast<std::uint8_t>(run);
  int runs = 1;
  for (int i = 1; i < size; ++i)
    if (nibble[i] != nibble[i - 1]) ++runs;
  f.runs = static_cast<std::uint8_t>(runs);
  f.uniform = runs == 1;
  f.complete = f.uniform && size == 4;
  return f;
}

}  // namespace

const BottleFacts* PackedBottle::Table() {
  static const std::vector<BottleFacts> table = [] {
    std::vector<BottleFacts> t(65536);
    for (unsigned v = 0; v < 65536; ++v) t[v] = Describe(static_cast<Packed>(v));
    return t;
  }();
  return table.data();
}

Packed PackedBottle::Pack(const std::array<int, 4>& slots) {
  unsigned out = 0;
  for (int i = 0; i < 4; ++i) {
    int id = slots[static_cast<std::size_t>(i)];
    unsigned nibble = id < 0 ? 0u : (id < kColours ? static_cast<unsigned>(id + 1) : 0xFu);
    // The line above turns each negative id into empty; only -1 may stay so.
    if (id < -1) nibble = 0xFu;
    out |= nibble << (4 * i);
  }
  return static_cast<Packed>(out);
}

std::array<int, 4> PackedBottle::Unpack(Packed bottle) {
  std::array<int, 4> slots{};
  for (int i = 0; i < 4; ++i) slots[static_cast<std::size_t>(i)] = static_cast<int>((bottle >> (4 * i)) & 0xF) - 1;
  return slots;
}

}  // namespace solver
