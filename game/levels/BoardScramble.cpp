#include "game/levels/BoardScramble.h"

#include <array>

#include "engine/core/Random.h"

namespace {

// The values still in a pool, ascending, one per nibble of a 64-bit word (at most 16 values).
class NibblePool {
 public:
  // The k-th smallest value, which leaves the pool.
  int Take(int k) {
    const int shift = 4 * k;
    const int value = static_cast<int>((_values >> shift) & 0xFu);
    const std::uint64_t below = _values & ((std::uint64_t{1} << shift) - 1u);
    _values = below | ((_values >> 4 >> shift) << shift);
    return value;
  }

 private:
  std::uint64_t _values = 0xFEDCBA9876543210ull;
};

// The engine's generator on a local copy of its state, drawing exactly as Random::Range(a, b)
// does for a < b: a + next % (b - a).
class LocalRandom {
 public:
  explicit LocalRandom(engine::Random::State state) : _s(state) {}
  engine::Random::State state() const { return _s; }

  std::uint32_t Next() { return engine::Random::Step(_s); }
  // Draws and drops `draws` numbers; four at a time the state words take turns instead of moving.
  void Skip(std::int64_t draws) {
    std::uint32_t x = _s.x, y = _s.y, z = _s.z, w = _s.w, t;
    for (; draws >= 4; draws -= 4) {
      t = x ^ (x << 11);
      x = w ^ (w >> 19) ^ t ^ (t >> 8);
      t = y ^ (y << 11);
      y = x ^ (x >> 19) ^ t ^ (t >> 8);
      t = z ^ (z << 11);
      z = y ^ (y >> 19) ^ t ^ (t >> 8);
      t = w ^ (w << 11);
      w = z ^ (z >> 19) ^ t ^ (t >> 8);
    }
    _s = {x, y, z, w};
    for (; draws > 0; --draws) Next();
  }
  // Range(0, 2) != 1.
  bool Half() { return (Next() & 1u) == 0; }
  // Range(0, span) for 1 <= span <= 16; a constant divisor is a multiply, not a division.
  int Below(int span) {
    std::uint32_t x = Next();
    switch (span) {
      case 1: return 0;
      case 2: return static_cast<int>(x % 2);
      case 3: return static_cast<int>(x % 3);
      case 4: return static_cast<int>(x % 4);
      case 5: return static_cast<int>(x % 5);
      case 6: return static_cast<int>(x % 6);
      case 7: return static_cast<int>(x % 7);
      case 8: return static_cast<int>(x % 8);
      case 9: return static_cast<int>(x % 9);
      case 10: return static_cast<int>(x % 10);
      case 11: return static_cast<int>(x % 11);
      case 12: return static_cast<int>(x % 12);
      case 13: return static_cast<int>(x % 13);
      case 14: return static_cast<int>(x % 14);
      default: return static_cast<int>(x % static_cast<std::uint32_t>(span));
    }
  }
  // Two orders of the values 0 .. n - 1, each as RandomNumbers(n, n) deals it: draw k takes the
  // k-th smallest value still in its pool. All draws come first, in the order they are made;
  // the two pools are then worked through side by side, as neither waits for the other.
  void ShufflePair(int n, std::array<int, 16>& first, std::array<int, 16>& second) {
    std::array<int, 16> firstPicks{}, secondPicks{};
    for (int i = 0; i < n; ++i) firstPicks[static_cast<std::size_t>(i)] = Below(n - i);
    for (int i = 0; i < n; ++i) secondPicks[static_cast<std::size_t>(i)] = Below(n - i);
    NibblePool firstPool, secondPool;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
      first[i] = firstPool.Take(firstPicks[i]);
      second[i] = secondPool.Take(secondPicks[i]);
    }
  }

 private:
  engine::Random::State _s;
};

int CountBits(std::uint32_t v) {
  v = v - ((v >> 1) & 0x55555555u);
  v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
  return static_cast<int>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The board during the scramble: each bottle packed into nibbles (colour id + 1, bottom first),
// its length, and the set of bottles with room for one more unit.
struct Board {
  int n = 0;
  std::array<std::uint32_t, 16> packed{};
  std::array<int, 16> len{};
  std::uint32_t open = 0;

  static int Slot(std::uint32_t bottle, int i) { return static_cast<int>((bottle >> (4 * i)) & 0xFu) - 1; }
  // The top unit of a bottle of `length` units may move: it sits on its own colour or alone.
  static bool CanGive(std::uint32_t bottle, int length) {
    return length == 1 || (length > 1 && Slot(bottle, length - 1) == Slot(bottle, length - 2));
  }
  // No bottle has a unit that may move onto another bottle with room.
  bool Frozen() const {
    for (int q = 0; q < n; ++q)
      if (CanGive(packed[static_cast<std::size_t>(q)], len[static_cast<std::size_t>(q)]) && (open & ~(1u << q)) != 0)
        return false;
    return true;
  }
  // A pass over a frozen board: two shuffles of n draws, then one draw for every pair of a bottle
  // holding a unit and another bottle with room.
  std::int64_t DrawsPerFrozenPass() const {
    std::int64_t draws = std::int64_t{2} * n;
    for (int q = 0; q < n; ++q)
      if (len[static_cast<std::size_t>(q)] > 0) draws += CountBits(open & ~(1u << q));
    return draws;
  }
};

// One source q against every target in `order`. A pair draws a number exactly when q holds a
// unit and the target has room; the unit moves when the draw is not 1 and it may move. While it
// may not, the rest of the round only draws, so those draws are skipped in one go.
void Round(Board& b, const std::array<int, 16>& order, const std::array<std::uint32_t, 17>& later, int q,
           LocalRandom& random) {
  std::uint32_t source = b.packed[static_cast<std::size_t>(q)];
  int lenS = b.len[static_cast<std::size_t>(q)];
  const std::uint32_t others = ~(1u << q);
  bool moved = false;
  for (int pi = 0; pi < b.n;) {
    const std::uint32_t targets = b.open & others & later[static_cast<std::size_t>(pi)];
    if (!Board::CanGive(source, lenS)) {
      random.Skip(CountBits(targets));
      break;
    }
    if (targets == 0) break;
    while (!(targets & (1u << order[static_cast<std::size_t>(pi)]))) ++pi;
    const int p = order[static_cast<std::size_t>(pi++)];
    if (!random.Half()) continue;
    const std::uint32_t unit = (source >> (4 * (lenS - 1))) & 0xFu;
    int& lenT = b.len[static_cast<std::size_t>(p)];
    b.packed[static_cast<std::size_t>(p)] |= unit << (4 * lenT);
    if (++lenT == 4) b.open &= ~(1u << p);
    --lenS;
    source &= ~(0xFu << (4 * lenS));
    moved = true;
    if (lenS == 0) break;
  }
  if (!moved) return;
  b.packed[static_cast<std::size_t>(q)] = source;
  b.len[static_cast<std::size_t>(q)] = lenS;
  b.open |= ~others;
}

}  // namespace

void BoardScramble::Run(std::vector<std::array<int, 4>>& bottles, int count, std::int64_t passes) {
  if (count <= 0 || count > 16 || static_cast<std::size_t>(count) > bottles.size() || passes <= 0) return;
  Board b;
  b.n = count;
  for (int i = 0; i < b.n; ++i) {
    const auto& slots = bottles[static_cast<std::size_t>(i)];
    int length = 0;
    while (length < 4 && slots[static_cast<std::size_t>(length)] != -1) ++length;
    for (int k = 0; k < length; ++k)
      b.packed[static_cast<std::size_t>(i)] |= static_cast<std::uint32_t>(slots[static_cast<std::size_t>(k)] + 1)
                                               << (4 * k);
    b.len[static_cast<std::size_t>(i)] = length;
    if (length <= 3) b.open |= 1u << i;
  }

  LocalRandom random(engine::Random::state());
  std::array<int, 16> order{}, sources{};
  std::array<std::uint32_t, 17> later{};  // the bottles at this position of `order` or after it
  for (std::int64_t pass = 0; pass < passes; ++pass) {
    random.ShufflePair(b.n, order, sources);
    for (int i = b.n - 1; i >= 0; --i)
      later[static_cast<std::size_t>(i)] =
          later[static_cast<std::size_t>(i + 1)] | (1u << order[static_cast<std::size_t>(i)]);
    // A source whose top unit may not move only draws, once per bottle with room, so the draws of
    // such rounds are gathered and skipped in one go before the next round that can move.
    std::int64_t pending = 0;
    for (int qi = 0; qi < b.n; ++qi) {
      const int q = sources[static_cast<std::size_t>(qi)];
      const int length = b.len[static_cast<std::size_t>(q)];
      if (length == 0) continue;
      if (!Board::CanGive(b.packed[static_cast<std::size_t>(q)], length)) {
        pending += CountBits(b.open & ~(1u << q));
        continue;
      }
      random.Skip(pending);
      pending = 0;
      Round(b, order, later, q, random);
    }
    random.Skip(pending);
    if (b.Frozen()) {
      // No unit can move any more, so every later pass draws the same count and changes nothing.
      random.Skip((passes - pass - 1) * b.DrawsPerFrozenPass());
      break;
    }
  }
  engine::Random::SetState(random.state());

  for (int i = 0; i < b.n; ++i)
    for (int k = 0; k < 4; ++k)
      bottles[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
          Board::Slot(b.packed[static_cast<std::size_t>(i)], k);
}
