// An open-addressing hash table from a canonical board state to the index of its search node.
// Slots hold the upper 32 bits of the hash (which also place the entry, so the table can grow
// without the states) and the node index; most probes never touch the node array.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/PackedBottle.h"

namespace solver {

// Up to sixteen packed bottles, sorted ascending over the bottles in use (the rest stay 0).
using State = std::array<Packed, 16>;

class StateTable {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  static std::uint64_t Hash(const State& state);

  // Forgets every entry; a table that grew very large is given back to the allocator.
  void Clear();
  // The node index stored for `state`, or kNone; `states` is the node array indexed by it.
  std::uint32_t Find(const State& state, std::uint64_t hash, const std::vector<State>& states) const;
  // Stores `node` for a state known to be absent.
  void Insert(std::uint64_t hash, std::uint32_t node);
  std::size_t size() const { return _count; }

 private:
  void Grow();

  std::vector<std::uint64_t> _slots;
  std::size_t _mask = 0;
  std::size_t _count = 0;
};

}  // namespace solver
