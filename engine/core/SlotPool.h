// A pool of slots addressed by {index, generation}, the one store behind objects, routines and
// tweens: a free list of indices, a generation per slot that changes when the slot is given up,
// so a handle kept past that answers "gone" even once the slot is handed out again.
//
// Each slot holds one value of every column (one array per column, so a walk over one column
// stays dense). Storage grows in chunks of 2^ChunkBits slots that never move: references to a
// slot stay valid while the pool grows. Slot 0 is never handed out, so {0, 0} means "none".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

template <std::uint32_t ChunkBits, class... Columns>
class SlotPool {
 public:
  static constexpr std::uint32_t kChunkSize = 1u << ChunkBits;

  SlotPool() { _chunks.push_back(std::make_unique<Chunk>()); }
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  // A live slot (from the free list when it has one); its columns hold what they held last.
  std::uint32_t Acquire() {
    std::uint32_t index;
    if (!_free.empty()) {
      index = _free.back();
      _free.pop_back();
    } else {
      if (_size == _chunks.size() * kChunkSize) _chunks.push_back(std::make_unique<Chunk>());
      index = _size++;
    }
    ChunkOf(index).live[index & kMask] = true;
    ++_live;
    return index;
  }
  // Handles to the slot go stale now; the slot is not handed out again before Recycle.
  void Retire(std::uint32_t index) {
    Chunk& c = ChunkOf(index);
    std::uint32_t& g = c.generation[index & kMask];
    g = g == UINT32_MAX ? 1 : g + 1;  // never 0
    c.live[index & kMask] = false;
    --_live;
  }
  void Recycle(std::uint32_t index) { _free.push_back(index); }
  void Release(std::uint32_t index) {
    Retire(index);
    Recycle(index);
  }

  bool Live(std::uint32_t index) const { return ChunkOf(index).live[index & kMask]; }
  // Whether {index, generation} names the slot as it is now (false for 0 and for stale handles).
  bool Live(std::uint32_t index, std::uint32_t generation) const {
    return index != 0 && index < _size && ChunkOf(index).generation[index & kMask] == generation;
  }
  std::uint32_t Generation(std::uint32_t index) const { return ChunkOf(index).generation[index & kMask]; }

  template <class Column>
  Column& Get(std::uint32_t index) {
    return std::get<std::array<Column, kChunkSize>>(ChunkOf(index).columns)[index & kMask];
  }
  template <class Column>
  const Column& Get(std::uint32_t index) const {
    return std::get<std::array<Column, kChunkSize>>(ChunkOf(index).columns)[index & kMask];
  }
  // The column of a live handle's slot, nullptr for a stale one.
  template <class Column>
  Column* Find(std::uint32_t index, std::uint32_t generation) {
    return Live(index, generation) ? &Get<Column>(index) : nullptr;
  }

  // One past the highest index handed out so far: live slots are among 1 .. end() - 1.
  std::uint32_t end() const { return _size; }
  std::size_t LiveCount() const { return _live; }

 private:
  static constexpr std::uint32_t kMask = kChunkSize - 1;
  struct Chunk {
    Chunk() { generation.fill(1); }
    std::array<std::uint32_t, kChunkSize> generation;
    std::array<bool, kChunkSize> live{};
    std::tuple<std::array<Columns, kChunkSize>...> columns;
  };
  Chunk& ChunkOf(std::uint32_t index) { return *_chunks[index >> ChunkBits]; }
  const Chunk& ChunkOf(std::uint32_t index) const { return *_chunks[index >> ChunkBits]; }

  std::vector<std::unique_ptr<Chunk>> _chunks;
  std::vector<std::uint32_t> _free;
  std::uint32_t _size = 1;
  std::size_t _live = 0;
};

}  // namespace engine
