#include "tools/levelpack/LevelPack.h"

#include <algorithm>
#include <array>
#include <map>

#include "solver/Solver.h"

namespace {

constexpr std::array<int, 4> EMPTY{-1, -1, -1, -1};
constexpr int TEACHING_LEVELS = 5;
constexpr int PALETTE = 12;
// The part of each size's ordered deals that the pack samples (see Build).
constexpr double WINDOW_LOW = 0.2;
constexpr double WINDOW_HIGH = 0.8;

// splitmix64: a small generator whose sequence is the same with every compiler and library.
class PackRandom {
 public:
  explicit PackRandom(std::uint64_t seed) : _state(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, bound), by rejection so that no value is favoured.
  int Below(int bound) {
    const auto b = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = ~0ull - (~0ull % b);
    std::uint64_t x;
    do x = Next(); while (x >= limit);
    return static_cast<int>(x % b);
  }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  std::uint64_t _state;
};

LevelInfo MakeLevel(std::vector<std::array<int, 4>> bottles, int colours) {
  LevelInfo level;
  level.NumBottle = static_cast<int>(bottles.size());
  level.NumColor = colours;
  level.BlankBottle = level.NumBottle - colours;
  level.ColorsData = std::move(bottles);
  return level;
}

bool AnyComplete(const std::vector<std::array<int, 4>>& bottles) {
  return std::any_of(bottles.begin(), bottles.end(), [](const std::array<int, 4>& b) {
    return b[0] != -1 && b[0] == b[1] && b[1] == b[2] && b[2] == b[3];
  });
}

// `colours` full bottles of shuffled units from a random choice of palette colours, then the
// empty ones; a deal with a bottle that starts complete is dealt again.
LevelInfo Deal(int bottles, int colours, PackRandom& random) {
  std::vector<int> palette(PALETTE);
  for (int i = 0; i < PALETTE; ++i) palette[static_cast<std::size_t>(i)] = i;
  for (;;) {
    random.Shuffle(palette);
    std::vector<int> units;
    for (int c = 0; c < colours; ++c) units.insert(units.end(), 4, palette[static_cast<std::size_t>(c)]);
    random.Shuffle(units);
    std::vector<std::array<int, 4>> board;
    for (int b = 0; b < colours; ++b) {
      auto at = units.begin() + 4 * b;
      board.push_back({at[0], at[1], at[2], at[3]});
    }
    for (int b = colours; b < bottles; ++b) board.push_back(EMPTY);
    if (!AnyComplete(board)) return MakeLevel(std::move(board), colours);
  }
}

bool Measure(solver::Solver& solver, PackedLevel& packed) {
  auto result = solver.Solve(packed.level.ColorsData);
  if (result.verdict != solver::Verdict::Solved) return false;
  packed.pours = static_cast<int>(result.pours.size());
  packed.branching = result.branching;
  packed.expanded = result.expanded;
  return true;
}

bool Easier(const PackedLevel& a, const PackedLevel& b) {
  if (a.pours != b.pours) return a.pours < b.pours;
  return a.branching < b.branching;
}

std::vector<PackedLevel> TeachingLevels(PackRandom& random, solver::Solver& solver, std::string& error) {
  const int a = 1, b = 6, c = 8;
  std::vector<LevelInfo> levels = {
      MakeLevel({{1, -1, -1, -1}, {1, 1, 1, -1}}, 1),
      MakeLevel({{1, 6, 1, 6}, {6, 1, 6, 1}, EMPTY}, 2),
      MakeLevel({{a, b, c, a}, {b, b, c, a}, {c, a, b, c}, EMPTY, EMPTY}, 3),
  };
  std::vector<int> ids{0, 1, 2, 3, 4, 5, 6, 7, 8};
  random.Shuffle(ids);
  const int x = ids[0], y = ids[1], z = ids[2];
  levels.push_back(MakeLevel({{x, y, z, z}, {x, y, x, y}, {z, x, y, z}, EMPTY, EMPTY}, 3));

  // The last teaching level: the hardest of a handful of five-bottle deals.
  PackedLevel hardest;
  for (int i = 0; i < 16; ++i) {
    PackedLevel candidate{Deal(5, 3, random)};
    if (Measure(solver, candidate) && (hardest.pours == 0 || Easier(hardest, candidate))) hardest = candidate;
  }
  std::vector<PackedLevel> out;
  for (auto& level : levels) {
    PackedLevel packed{std::move(level)};
    if (!Measure(solver, packed)) {
      error = "teaching level " + std::to_string(out.size() + 1) + " cannot be proven solvable";
      return {};
    }
    out.push_back(std::move(packed));
  }
  out.push_back(std::move(hardest));
  return out;
}

}  // namespace

int LevelPack::BottleCount(int index) {
  return index < 40 ? index / 10 + 7 : std::min((index - 40) / 15 + 11, 14);
}

std::vector<PackedLevel> LevelPack::Build(const Options& options, std::string& error) {
  PackRandom random(options.seed);
  solver::Solver solver;
  std::vector<PackedLevel> pack = TeachingLevels(random, solver, error);
  if (pack.empty()) return {};

  std::map<int, int> band;  // bottle count -> number of levels of that size
  for (int index = TEACHING_LEVELS; index < LEVEL_COUNT; ++index) ++band[BottleCount(index)];
  const int perLevel = std::max(1, options.candidatesPerLevel);
  const int total = (LEVEL_COUNT - TEACHING_LEVELS) * perLevel;
  int done = 0;
  for (const auto& [bottles, count] : band) {
    std::vector<PackedLevel> pool;
    for (int i = 0; i < count * perLevel; ++i) {
      PackedLevel candidate{Deal(bottles, bottles - 2, random)};
      if (Measure(solver, candidate)) pool.push_back(std::move(candidate));
      if (options.progress) options.progress(++done, total);
    }
    if (static_cast<int>(pool.size()) < count) {
      error = "too few solvable deals of " + std::to_string(bottles) + " bottles";
      return {};
    }
    std::stable_sort(pool.begin(), pool.end(), Easier);
    // An even sample of a window of the ordered pool. The first size starts at its easiest and the
    // last ends at its hardest; between sizes the windows overlap in difficulty, so that a level
    // with more bottles is not much easier than the one before it.
    const bool first = bottles == band.begin()->first, last = bottles == band.rbegin()->first;
    const double from = first ? 0.0 : WINDOW_LOW, to = last ? 1.0 : WINDOW_HIGH;
    const double span = static_cast<double>(pool.size() - 1);
    for (int i = 0; i < count; ++i) {
      double t = count == 1 ? to : from + (to - from) * i / (count - 1);
      pack.push_back(pool[static_cast<std::size_t>(t * span + 0.5)]);
    }
  }
  return pack;
}
