#include "tools/levelpack/LevelPack.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/board/PourRule.h"
#include "game/core/PaletteChoice.h"
#include "game/levels/LevelFile.h"
#include "solver/Deal.h"
#include "solver/Solver.h"

namespace {

constexpr std::array<int, 4> EMPTY{-1, -1, -1, -1};
constexpr double kPi = 3.14159265358979323846;
// Random play-outs longer than this count as going nowhere.
constexpr int kPlayoutLimit = 300;
// How often, in percent, the hasty player pours onto a matching colour rather than into an empty bottle.
constexpr int kMatchingShare = 85;
// Quantiles of the targets below which a climbing level is tagged "easy".
constexpr double kEasyBelow = 0.3;

LevelInfo MakeLevel(solver::Bottles bottles, int colours) {
  LevelInfo level;
  level.NumBottle = static_cast<int>(bottles.size());
  level.NumColor = colours;
  level.BlankBottle = level.NumBottle - colours;
  level.ColorsData = std::move(bottles);
  return level;
}

bool Complete(const std::array<int, 4>& b) { return b[0] != -1 && b[0] == b[1] && b[1] == b[2] && b[2] == b[3]; }

bool Uniform(const std::array<int, 4>& b) {
  for (int s = 1; s < 4 && b[static_cast<std::size_t>(s)] != -1; ++s)
    if (b[static_cast<std::size_t>(s)] != b[0]) return false;
  return true;
}

// One play-out of a hasty player: a random pour the rule allows, onto a matching colour when there
// is one (mostly), never straight back, never pointless (out of a complete bottle, or all of a
// one-colour bottle into an empty one). True when it ends stuck or going nowhere.
bool PlayoutDeadEnds(solver::Bottles board, solver::DealRandom& random) {
  std::vector<solver::Pour> onto, intoEmpty;
  solver::Pour last{-1, -1, 0};
  for (int step = 0; step < kPlayoutLimit; ++step) {
    if (solver::Solver::IsSolved(board)) return false;
    onto.clear();
    intoEmpty.clear();
    for (int from = 0; from < static_cast<int>(board.size()); ++from) {
      const auto& source = board[static_cast<std::size_t>(from)];
      if (source[0] == -1 || Complete(source)) continue;
      for (int to = 0; to < static_cast<int>(board.size()); ++to) {
        if (to == from || (from == last.to && to == last.from)) continue;
        const auto& target = board[static_cast<std::size_t>(to)];
        if (target[0] == -1 && Uniform(source)) continue;
        const int units = board::PourRule::UnitsCanPour(board::Units(source), board::Units(target));
        if (units > 0) (target[0] == -1 ? intoEmpty : onto).push_back({from, to, units});
      }
    }
    if (onto.empty() && intoEmpty.empty()) return true;
    const bool matching = !onto.empty() && (intoEmpty.empty() || random.Below(100) < kMatchingShare);
    const auto& choice = matching ? onto : intoEmpty;
    last = choice[static_cast<std::size_t>(random.Below(static_cast<int>(choice.size())))];
    solver::Solver::Apply(board, last);
  }
  return true;
}

bool Measure(solver::Solver& solver, PackedLevel& packed, std::uint64_t seed) {
  auto result = solver.Solve(packed.level.ColorsData);
  if (result.verdict != solver::Verdict::Solved) return false;
  packed.pours = static_cast<int>(result.pours.size());
  packed.branching = result.branching;
  packed.expanded = result.expanded;
  solver::DealRandom random(seed);
  int dead = 0;
  for (int i = 0; i < LevelPack::PLAYOUTS; ++i) dead += PlayoutDeadEnds(packed.level.ColorsData, random) ? 1 : 0;
  packed.deadEnds = static_cast<double>(dead) / LevelPack::PLAYOUTS;
  packed.score = LevelPack::Score(packed.pours, packed.branching, packed.deadEnds);
  return true;
}

bool Easier(const PackedLevel& a, const PackedLevel& b) { return a.score < b.score; }

PackedLevel Deal(int bottles, int colours, solver::DealRandom& random) {
  std::vector<int> ids = PaletteChoice::Pick(colours, random);
  PackedLevel deal;
  deal.level = MakeLevel(solver::DealBoard(bottles, ids, random), colours);
  return deal;
}

// One deal to measure, with the seed of its play-outs.
struct Job {
  PackedLevel deal;
  std::uint64_t seed = 0;
  bool solved = false;
};

// A group of deals the pack takes its levels from once all of them are measured: the teaching
// levels, or the deals of one board size.
struct Group {
  std::size_t first = 0, count = 0;  // its jobs
  int bottles = 0;                   // 0: the teaching levels
  std::vector<int> indexes;          // the levels of its size
};

constexpr int kTeachingCandidates = 16;
constexpr std::size_t kTeachingJobs = LevelPack::TEACHING_LEVELS - 1 + kTeachingCandidates;

// The teaching levels' jobs: four fixed boards, then a handful of five-bottle deals of which the
// hardest becomes the fifth level.
void TeachingJobs(solver::DealRandom& random, Job* jobs) {
  const int a = 1, b = 6, c = 8;
  std::vector<LevelInfo> levels = {
      MakeLevel({{1, -1, -1, -1}, {1, 1, 1, -1}}, 1),
      MakeLevel({{1, 6, 1, 6}, {6, 1, 6, 1}, EMPTY}, 2),
      MakeLevel({{a, b, c, a}, {b, b, c, a}, {c, a, b, c}, EMPTY, EMPTY}, 3),
  };
  std::vector<int> ids;
  do ids = PaletteChoice::Pick(3, random);
  while (*std::max_element(ids.begin(), ids.end()) > 8);
  const int x = ids[0], y = ids[1], z = ids[2];
  levels.push_back(MakeLevel({{x, y, z, z}, {x, y, x, y}, {z, x, y, z}, EMPTY, EMPTY}, 3));
  for (auto& level : levels) {
    jobs->deal.level = std::move(level);
    (jobs++)->seed = random.Next();
  }
  for (int i = 0; i < kTeachingCandidates; ++i) {
    jobs->deal = Deal(5, 3, random);
    (jobs++)->seed = random.Next();
  }
}

bool TakeTeaching(std::vector<Job>& jobs, std::vector<PackedLevel>& pack, std::string& error) {
  const std::size_t fixed = LevelPack::TEACHING_LEVELS - 1;
  for (std::size_t i = 0; i < fixed; ++i) {
    if (!jobs[i].solved) {
      error = "teaching level " + std::to_string(i + 1) + " cannot be proven solvable";
      return false;
    }
    pack[i] = std::move(jobs[i].deal);
  }
  PackedLevel hardest;
  for (std::size_t i = fixed; i < fixed + kTeachingCandidates; ++i)
    if (jobs[i].solved && (hardest.pours == 0 || Easier(hardest, jobs[i].deal))) hardest = jobs[i].deal;
  pack[fixed] = std::move(hardest);
  for (std::size_t i = 0; i <= fixed; ++i) pack[i].tag = "easy";
  return true;
}

// The deal of `pool` (ordered easy to hard) nearest to quantile `q` that no level took yet.
std::size_t Take(const std::vector<PackedLevel>& pool, std::vector<char>& taken, double q) {
  const auto n = static_cast<long>(pool.size());
  const long want = std::clamp(std::lround(q * static_cast<double>(n - 1)), 0L, n - 1);
  for (long d = 0; d < n; ++d)
    for (long at : {want + d, want - d})
      if (at >= 0 && at < n && !taken[static_cast<std::size_t>(at)]) {
        taken[static_cast<std::size_t>(at)] = 1;
        return static_cast<std::size_t>(at);
      }
  return 0;
}

std::string TagOf(LevelPack::Role role, double target) {
  switch (role) {
    case LevelPack::Role::Hard: return "hard";
    case LevelPack::Role::VeryHard: return "very hard";
    case LevelPack::Role::Breather: return "easy";
    case LevelPack::Role::Climb: break;
  }
  return target < kEasyBelow ? "easy" : "medium";
}

// The levels of one board size, each taken from the measured deals at its place in the order.
bool TakeSize(const Group& group, std::vector<Job>& jobs, std::vector<PackedLevel>& pack, std::string& error) {
  std::vector<PackedLevel> pool;
  for (std::size_t i = group.first; i < group.first + group.count; ++i)
    if (jobs[i].solved) pool.push_back(std::move(jobs[i].deal));
  if (pool.size() < group.indexes.size()) {
    error = "too few solvable deals of " + std::to_string(group.bottles) + " bottles";
    return false;
  }
  std::stable_sort(pool.begin(), pool.end(), Easier);
  std::vector<char> taken(pool.size(), 0);
  for (int index : group.indexes) {
    const double target = LevelPack::Target(index);
    PackedLevel level = pool[Take(pool, taken, target)];
    level.tag = TagOf(LevelPack::RoleOf(index), target);
    pack[static_cast<std::size_t>(index)] = std::move(level);
  }
  return true;
}

}  // namespace

LevelPack::Role LevelPack::RoleOf(int index) {
  if (index < 10) return Role::Climb;
  switch (index % 10) {
    case 8: return (index / 10) % 4 == 3 ? Role::VeryHard : Role::Hard;
    case 9: return Role::Breather;
    default: return Role::Climb;
  }
}

int LevelPack::BottleCount(int index) {
  if (index < RAMP_END) return index < 40 ? index / 10 + 7 : std::min((index - 40) / 15 + 11, 14);
  switch (RoleOf(index)) {
    case Role::VeryHard: return 14;
    case Role::Hard:
    case Role::Breather: return 12;
    case Role::Climb: break;
  }
  // Boards of ten colours keep apart the palette's colours that are easy to mix up; one run of
  // ten climbs in a hundred takes eleven.
  return (index / 10) % 10 == 2 ? 13 : 12;
}

// A run of ten climbs from a low to a high part of the order; both rise slowly through the pack,
// and a long swell of a hundred levels lifts and lowers whole runs.
double LevelPack::Target(int index) {
  const double progress = static_cast<double>(index) / (LEVEL_COUNT - 1);
  switch (RoleOf(index)) {
    case Role::Hard: return 0.86 + 0.06 * progress;
    case Role::VeryHard: return 0.97 + 0.03 * progress;
    case Role::Breather: return 0.05 + 0.15 * progress;
    case Role::Climb: break;
  }
  const double step = static_cast<double>(index % 10) / 7.0;
  const double swell = 0.1 * std::sin(2 * kPi * index / 100.0);
  return std::clamp(0.12 + 0.4 * progress + 0.25 * step + swell, 0.03, 0.8);
}

double LevelPack::Score(int pours, double branching, double deadEnds) { return pours + 12 * deadEnds + branching; }

// The deals are drawn in one fixed order off the seed (the teaching levels', then every size's,
// smallest first), and the play-outs of each have a seed of their own, so the pack is the same for
// any number of threads. The calling thread draws them while the others measure those drawn so far
// (a group is handed over once its seed is drawn); then it measures too. One queue over all the
// groups keeps every thread busy to the end, and the levels of a group are taken, and handed to
// `options.taken`, by the thread that measured its last deal.
std::vector<PackedLevel> LevelPack::Build(const Options& options, std::string& error) {
  std::vector<Group> groups;
  groups.push_back({0, kTeachingJobs, 0, {}});
  std::map<int, std::vector<int>> bySize;  // bottle count -> level indexes of that size
  for (int index = TEACHING_LEVELS; index < LEVEL_COUNT; ++index) bySize[BottleCount(index)].push_back(index);
  const int perLevel = std::max(1, options.candidatesPerLevel);
  for (const auto& [bottles, indexes] : bySize) {
    const std::size_t first = groups.back().first + groups.back().count;
    groups.push_back({first, indexes.size() * static_cast<std::size_t>(perLevel), bottles, indexes});
  }
  std::vector<Job> jobs(groups.back().first + groups.back().count);
  std::vector<std::size_t> groupOf(jobs.size());
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (std::size_t i = groups[g].first; i < groups[g].first + groups[g].count; ++i) groupOf[i] = g;

  const int total = (LEVEL_COUNT - TEACHING_LEVELS) * perLevel;
  std::vector<PackedLevel> pack(LEVEL_COUNT);
  std::vector<std::string> errors(groups.size());
  std::vector<std::atomic<std::size_t>> left(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) left[g] = groups[g].count;
  std::atomic<std::size_t> drawn{0}, next{0};
  std::atomic<int> measured{0};
  auto finish = [&](std::size_t g) {
    const Group& group = groups[g];
    const bool ok = group.bottles == 0 ? TakeTeaching(jobs, pack, errors[g]) : TakeSize(group, jobs, pack, errors[g]);
    if (!ok || !options.taken) return;
    if (group.bottles == 0) {
      for (int index = 0; index < TEACHING_LEVELS; ++index) options.taken(index, pack[static_cast<std::size_t>(index)]);
    } else {
      for (int index : group.indexes) options.taken(index, pack[static_cast<std::size_t>(index)]);
    }
  };
  auto work = [&](bool reports) {
    solver::Solver solver;
    for (std::size_t k = next++; k < jobs.size(); k = next++) {
      for (std::size_t ready = drawn.load(); ready <= k; ready = drawn.load()) drawn.wait(ready);
      Job& job = jobs[k];
      job.solved = Measure(solver, job.deal, job.seed);
      const std::size_t g = groupOf[k];
      if (groups[g].bottles != 0) ++measured;
      if (--left[g] == 0) finish(g);
      if (reports && options.progress) options.progress(measured.load(), total);
    }
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < std::max(1, options.jobs); ++t) threads.emplace_back(work, false);

  solver::DealRandom random(options.seed);
  TeachingJobs(random, jobs.data());
  for (const Group& group : groups) {
    if (group.bottles != 0) {
      for (std::size_t i = group.first; i < group.first + group.count; ++i)
        jobs[i].deal = Deal(group.bottles, group.bottles - 2, random);
      const std::uint64_t seed = random.Next();
      for (std::size_t i = 0; i < group.count; ++i) jobs[group.first + i].seed = seed + i;
    }
    drawn.store(group.first + group.count);
    drawn.notify_all();
  }
  work(true);
  for (auto& thread : threads) thread.join();
  if (options.progress) options.progress(measured.load(), total);
  for (const std::string& failed : errors)
    if (!failed.empty()) {
      error = failed;
      return {};
    }
  return pack;
}

std::string LevelPack::FileText(const PackedLevel& level) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(LevelFile::Write(level.level));
  const auto rounded = [](double value) { return std::round(value * 100) / 100; };
  doc["difficulty"] = {{"tag", level.tag},
                       {"pours", level.pours},
                       {"branching", rounded(level.branching)},
                       {"deadEnds", rounded(level.deadEnds)},
                       {"score", rounded(level.score)}};
  return doc.dump();
}
