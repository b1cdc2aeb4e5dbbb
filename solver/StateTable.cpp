/*
 * Finds the node of a board state by linear probing over 64-bit slots. The upper half of the hash
 * picks the first slot and filters candidates, and only a matching tag leads to a comparison with
 * the full state. Clear must run before the first Find or Insert, as it allocates the slots and
 * sets the mask.
 */
#include "solver/StateTable.h"

#include <cstring>

namespace solver {
namespace {
constexpr std::size_t kInitialSlots = 1u << 12;
constexpr std::size_t kKeepSlots = 1u << 20;

std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
// The index is stored plus one, so node 0 with a zero tag still differs from an empty slot.
std::uint64_t Entry(std::uint64_t hash, std::uint32_t node) {
  return (static_cast<std::uint64_t>(Tag(hash)) << 32) | (static_cast<std::uint64_t>(node) + 1u);
}
}  // namespace

std::uint64_t StateTable::Hash(const State& state) {
  std::uint64_t words[4];
  std::memcpy(words, state.data(), sizeof(words));
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t w : words) {
    h ^= w;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return h;
}

void StateTable::Clear() {
  if (_slots.size() > kKeepSlots || _slots.empty()) {
    _slots.assign(kInitialSlots, 0);
  } else {
    std::fill(_slots.begin(), _slots.end(), 0);
  }
  _mask = _slots.size() - 1;
  _count = 0;
}

// Ends because at most half the slots are filled, so each probe meets an empty one.
std::uint32_t StateTable::Find(const State& state, std::uint64_t hash, const std::vector<State>& states) const {
  std::uint32_t tag = Tag(hash);
  for (std::size_t i = tag & _mask;; i = (i + 1) & _mask) {
    std::uint64_t slot = _slots[i];
    if (slot == 0) return kNone;
    if (static_cast<std::uint32_t>(slot >> 32) != tag) continue;
    auto node = static_cast<std::uint32_t>((slot & 0xFFFFFFFFu) - 1u);
    if (states[node] == state) return node;
  }
}

void StateTable::Insert(std::uint64_t hash, std::uint32_t node) {
  // Doubles before the table passes half full: with 4096 slots, the 2049th entry triggers it. The
  // size stays a power of two, as the mask requires.
  if ((_count + 1) * 2 > _slots.size()) Grow();
  std::size_t i = Tag(hash) & _mask;
  while (_slots[i] != 0) i = (i + 1) & _mask;
  _slots[i] = Entry(hash, node);
  ++_count;
}

void StateTable::Grow() {
  std::vector<std::uint64_t> old;
  old.swap(_slots);
  _slots.assign(old.size() * 2, 0);
  _mask = _slots.size() - 1;
  for (std::uint64_t slot : old) {
    if (slot == 0) continue;
    std::size_t i = (slot >> 32) & _mask;
    while (_slots[i] != 0) i = (i + 1) & _mask;
    _slots[i] = slot;
  }
}

}  // namespace solver
