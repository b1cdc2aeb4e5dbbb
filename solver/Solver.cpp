/*
 * Searches for a sequence of pours that completes a board. Begin checks the board, packs and sorts
 * it into the root node and resets the run; each Continue lets Search expand nodes from buckets
 * indexed by f, and once a goal is found Replay turns the chain of parents back into pours on the
 * real board. A node is an index shared by the parallel arrays _states, _parent, _g, _h and
 * _closed, and the hash table leads from a state to that index. Solve is Begin followed by one
 * Continue without a time limit.
 */
#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>

#include "game/board/PourRule.h"
#include "game/board/Units.h"

namespace solver {
namespace {

// Equals the width of State, so a board that passes CheckBoard fits when Canonical writes it.
constexpr int kMaxBottles = 16;
// One child for each ordered pair of different bottles at most: 16 * 15 = 240.
constexpr int kMaxChildren = kMaxBottles * (kMaxBottles - 1);

// Insertion sort over the bottles in use only; sorting the whole array would bring the unused
// zeros to the front, where they would pass for empty bottles.
void SortBottles(State& state, int count) {
  for (int i = 1; i < count; ++i) {
    Packed v = state[static_cast<std::size_t>(i)];
    int j = i - 1;
    while (j >= 0 && state[static_cast<std::size_t>(j)] > v) {
      state[static_cast<std::size_t>(j + 1)] = state[static_cast<std::size_t>(j)];
      --j;
    }
    state[static_cast<std::size_t>(j + 1)] = v;
  }
}

// Boards that differ only in the order of their bottles get the same state, so the search visits
// them once.
State Canonical(const Bottles& bottles) {
  State state{};
  for (std::size_t i = 0; i < bottles.size(); ++i) state[i] = PackedBottle::Pack(bottles[i]);
  SortBottles(state, static_cast<int>(bottles.size()));
  return state;
}

std::string CheckBoard(const Bottles& bottles) {
  if (bottles.size() > static_cast<std::size_t>(kMaxBottles))
    return "more than " + std::to_string(kMaxBottles) + " bottles";
  for (std::size_t i = 0; i < bottles.size(); ++i) {
    bool seenEmpty = false;
    for (int id : bottles[i]) {
      if (id < -1 || id >= PackedBottle::kColours)
        return "bottle " + std::to_string(i) + " holds colour id " + std::to_string(id);
      if (id == -1) {
        seenEmpty = true;
      } else {
        if (seenEmpty) return "bottle " + std::to_string(i) + " has a gap below a unit";
      }
    }
  }
  return {};
}

// Ids index the array, so CheckBoard has to pass first. Four units of each colour in use is also
// what lets a bound of zero mean a solved board.
std::string CheckColours(const Bottles& bottles) {
  int units[PackedBottle::kColours] = {};
  for (const auto& b : bottles)
    for (int id : b)
      if (id >= 0) ++units[id];
  for (int c = 0; c < PackedBottle::kColours; ++c)
    if (units[c] != 0 && units[c] != PackedBottle::kSlots)
      return "colour " + std::to_string(c) + " has " + std::to_string(units[c]) + " units, not 4";
  return {};
}

}  // namespace

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Solved: return "solved";
    case Verdict::Unsolvable: return "unsolvable";
    case Verdict::GaveUp: return "gave up";
    case Verdict::Invalid: return "invalid";
  }
  return "?";
}

// With bottles A B A B and B A B A the runs add up to 8 and there are two bottom colours, so the
// bound is 6. One pour lowers it by one at most, which keeps it from overestimating.
int Solver::LowerBound(const State& state, int count) {
  const BottleFacts* table = PackedBottle::Table();
  int bound = 0;
  unsigned bottoms = 0;
  for (int i = 0; i < count; ++i) {
    const BottleFacts& f = table[state[static_cast<std::size_t>(i)]];
    if (f.size == 0) continue;
    bound += f.runs;
    bottoms |= 1u << f.bottom;
  }
  // Each non-empty bottle adds its runs; one bottle per bottom colour may keep its bottom run.
  return bound - std::popcount(bottoms);
}

// Needs a sorted state: equal bottles must be neighbours for the duplicate checks to work. `out`
// must have room for kMaxChildren entries.
int Solver::Children(const State& state, int count, Child* out) {
  const BottleFacts* table = PackedBottle::Table();
  BottleFacts facts[kMaxBottles];
  // Bottles that can take more of a colour, by the colour on top; empty bottles sort first.
  unsigned openByTop[PackedBottle::kColours + 1] = {};
  for (int i = 0; i < count; ++i) {
    facts[i] = table[state[static_cast<std::size_t>(i)]];
    if (facts[i].size > 0 && facts[i].size < PackedBottle::kSlots) openByTop[facts[i].top] |= 1u << i;
  }
  // An empty bottle packs to 0 and sorts to index 0, so that slot alone tells whether there is
  // one. Further empty bottles would give the same child.
  const unsigned firstEmpty = facts[0].size == 0 ? 1u : 0u;
  int n = 0;
  for (int s = 0; s < count; ++s) {
    Packed source = state[static_cast<std::size_t>(s)];
    if (s > 0 && source == state[static_cast<std::size_t>(s - 1)]) continue;
    const BottleFacts& fs = facts[s];
    if (fs.size == 0 || fs.complete) continue;
    // Pouring a one-colour bottle into an empty one only swaps two bottles.
    unsigned targets = (openByTop[fs.top] & ~(1u << s)) | (fs.uniform ? 0u : firstEmpty);
    // Takes the targets from the lowest bit up; targets & (targets - 1) clears the bit just
    // handled.
    for (; targets != 0; targets &= targets - 1) {
      const int t = std::countr_zero(targets);
      const BottleFacts& ft = facts[t];
      Packed target = state[static_cast<std::size_t>(t)];
      // Of equal targets only the first counts, unless the one before is the source. With equal
      // bottles at 2, 3 and 4 and source 2, target 3 is kept and 4 is skipped.
      if (t > 0 && target == state[static_cast<std::size_t>(t - 1)] && t - 1 != s) continue;
      const int units = std::min<int>(fs.run, PackedBottle::kSlots - ft.size);
      Child& c = out[n++];
      // Keeps the low nibbles that are not poured: size 4 less 2 units leaves the mask 0xFF.
      Packed newSource = static_cast<Packed>(source & ((1u << (4 * (fs.size - units))) - 1u));
      unsigned added = target;
      for (int k = 0; k < units; ++k) added |= static_cast<unsigned>(fs.top) << (4 * (ft.size + k));
      const Packed extra[2] = {std::min<Packed>(newSource, static_cast<Packed>(added)),
                               std::max<Packed>(newSource, static_cast<Packed>(added))};
      // Merge the two new values into the rest, which is still sorted.
      int o = 0, e = 0;
      for (int i = 0; i < count; ++i) {
        if (i == s || i == t) continue;
        Packed v = state[static_cast<std::size_t>(i)];
        while (e < 2 && extra[e] <= v) c.state[static_cast<std::size_t>(o++)] = extra[e++];
        c.state[static_cast<std::size_t>(o++)] = v;
      }
      while (e < 2) c.state[static_cast<std::size_t>(o++)] = extra[e++];
      // Comparison and hash read all 16 entries, and the caller's array still holds earlier
      // children, so the tail has to be zeroed.
      for (int i = count; i < kMaxBottles; ++i) c.state[static_cast<std::size_t>(i)] = 0;
      // These index the sorted parent state, not the board; Replay translates them.
      c.from = static_cast<std::uint8_t>(s);
      c.to = static_cast<std::uint8_t>(t);
    }
  }
  return n;
}

// Appends to all the arrays together so that one index fits them all. The caller must have looked
// the state up first, as nothing here detects a duplicate. The bound fits in a byte: 16 bottles
// have at most 64 runs.
std::uint32_t Solver::AddNode(const State& state, std::uint64_t hash, std::uint32_t parent, int g, int h) {
  auto node = static_cast<std::uint32_t>(_states.size());
  _states.push_back(state);
  _parent.push_back(parent);
  _g.push_back(static_cast<std::uint16_t>(g));
  _h.push_back(static_cast<std::uint8_t>(h));
  _closed.push_back(0);
  _table.Insert(hash, node);
  return node;
}

// A node may sit in several buckets after its g improves; Search drops the outdated entries when
// it pops them.
void Solver::Push(std::uint32_t node, int f) {
  if (static_cast<std::size_t>(f) >= _open.size()) _open.resize(static_cast<std::size_t>(f) + 1);
  _open[static_cast<std::size_t>(f)].push_back(node);
}

// A pour applied to a board goes by the game's own rule; the packed table only speeds the search.
bool Solver::Apply(Bottles& bottles, const Pour& pour) {
  // Negative indices need their own test, because the maximum of -1 and 2 is 2 and would pass the
  // range check below.
  if (pour.from == pour.to || pour.from < 0 || pour.to < 0) return false;
  if (static_cast<std::size_t>(std::max(pour.from, pour.to)) >= bottles.size()) return false;
  board::Units source(bottles[static_cast<std::size_t>(pour.from)]);
  board::Units target(bottles[static_cast<std::size_t>(pour.to)]);
  const int units = board::PourRule::UnitsCanPour(source, target);
  if (units == 0 || units != pour.units) return false;
  // Receive comes before Give so that Top() is read while the poured units are still in the
  // source.
  target.Receive(source.Top(), units);
  source.Give(units);
  bottles[static_cast<std::size_t>(pour.from)] = source.slots();
  bottles[static_cast<std::size_t>(pour.to)] = target.slots();
  return true;
}

bool Solver::IsSolved(const Bottles& bottles) {
  for (const auto& b : bottles) {
    const board::Units units(b);
    if (!units.IsEmpty() && !units.IsComplete()) return false;
  }
  return true;
}

// Nodes keep only their parent, so each pour is found again by generating the children of one
// state on the path and picking the one equal to the next state.
std::vector<Pour> Solver::Replay(const Bottles& start, std::uint32_t goal, int count, double* branching) const {
  std::vector<std::uint32_t> path;
  for (std::uint32_t node = goal; node != StateTable::kNone; node = _parent[node]) path.push_back(node);
  std::reverse(path.begin(), path.end());

  std::vector<Pour> pours;
  Bottles board = start;
  Child children[kMaxChildren];
  double offered = 0;
  for (std::size_t step = 0; step + 1 < path.size(); ++step) {
    const State& state = _states[path[step]];
    int n = Children(state, count, children);
    offered += n;
    const Child* taken =
        std::find_if(children, children + n, [&](const Child& c) { return c.state == _states[path[step + 1]]; });
    if (taken == children + n) break;
    // Equal bottles are interchangeable: any board bottle with the packed value will do.
    auto find = [&](Packed value, int other) {
      for (int i = 0; i < count; ++i)
        if (i != other && PackedBottle::Pack(board[static_cast<std::size_t>(i)]) == value) return i;
      return -1;
    };
    Pour pour;
    pour.from = find(state[taken->from], -1);
    // Source and target can have the same packed value, such as two half-full bottles of one
    // colour; excluding the source makes the search find the other one.
    pour.to = find(state[taken->to], pour.from);
    pour.units = PackedBottle::UnitsCanPour(state[taken->from], state[taken->to]);
    Apply(board, pour);
    pours.push_back(pour);
  }
  *branching = pours.empty() ? 0 : offered / static_cast<double>(pours.size());
  return pours;
}

// An infinite time limit becomes the latest possible deadline, so Continue comes back with a
// result and the dereference holds.
SolveResult Solver::Solve(const Bottles& bottles, const SolveOptions& options) {
  Begin(bottles, options);
  return *Continue(std::numeric_limits<double>::infinity());
}

// Ends the run, so further Continue calls return nothing until the next Begin. The seconds count
// from Begin and include pauses between slices.
SolveResult Solver::Finish(Verdict verdict) {
  _run.active = false;
  _run.result.verdict = verdict;
  _run.result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _run.began).count();
  return _run.result;
}

// A board that fails a check is not reported here: the verdict waits in `early` for the first
// Continue.
void Solver::Begin(const Bottles& bottles, const SolveOptions& options) {
  // The packed-bottle table is built once per process, on first use: not part of any one search.
  PackedBottle::Table();
  _run = Run{};
  _run.began = std::chrono::steady_clock::now();
  _run.active = true;
  _run.start = bottles;
  _run.options = options;
  if (std::string error = CheckBoard(bottles); !error.empty()) {
    _run.result.reason = error;
    _run.early = Verdict::Invalid;
    return;
  }
  if (std::string error = CheckColours(bottles); !error.empty()) {
    _run.result.reason = error;
    _run.early = Verdict::Unsolvable;
    return;
  }

  _run.count = static_cast<int>(bottles.size());
  // Weights are kept in tenths so that f is an integer and can index a bucket. 1.5 becomes 15, and
  // anything below 1 is raised to 10.
  _run.weight10 = std::max(10, static_cast<int>(std::lround(options.weight * 10)));
  _run.optimal = _run.weight10 == 10;
  _states.clear();
  _parent.clear();
  _g.clear();
  _h.clear();
  _closed.clear();
  for (auto& bucket : _open) bucket.clear();
  _table.Clear();

  State start = Canonical(bottles);
  int startH = LowerBound(start, _run.count);
  _run.result.lowerBound = startH;
  std::uint32_t root = AddNode(start, StateTable::Hash(start), StateTable::kNone, 0, startH);
  // A board that is already solved has its goal before the search starts, and its result has no
  // pours.
  if (startH == 0) _run.goal = root;
  Push(root, _run.weight10 * startH);
}

// An empty return means either that time ran out or that no run is active.
std::optional<SolveResult> Solver::Continue(double seconds) {
  if (!_run.active) return std::nullopt;
  if (_run.early) return Finish(*_run.early);
  auto now = std::chrono::steady_clock::now();
  auto deadline = std::isinf(seconds) ? std::chrono::steady_clock::time_point::max()
                                      : now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds));
  if (!Search(deadline)) return std::nullopt;
  _run.result.stored = _states.size();
  // Without a goal, the number of stored states tells the state limit from an exhausted search.
  if (_run.goal == StateTable::kNone)
    return Finish(_states.size() >= _run.options.maxStates ? Verdict::GaveUp : Verdict::Unsolvable);
  _run.result.pours = Replay(_run.start, _run.goal, _run.count, &_run.result.branching);
  return Finish(Verdict::Solved);
}

// f and goal refer into _run, and the open buckets are members, so a search cut off by the
// deadline resumes where it stopped.
bool Solver::Search(std::chrono::steady_clock::time_point deadline) {
  // The clock is read every few turns: a slice overruns its deadline by a few expansions at most.
  constexpr std::uint64_t kExpansionsPerClockRead = 32;
  const int count = _run.count, weight10 = _run.weight10;
  std::size_t& f = _run.f;
  std::uint32_t& goal = _run.goal;
  Child children[kMaxChildren];
  for (std::uint64_t turn = 0; goal == StateTable::kNone; ++turn) {
    if (turn % kExpansionsPerClockRead == 0 && std::chrono::steady_clock::now() >= deadline) return false;
    while (f < _open.size() && _open[f].empty()) ++f;
    if (f >= _open.size()) break;
    std::uint32_t node = _open[f].back();
    _open[f].pop_back();
    if (_closed[node]) continue;
    // Drops entries queued before g improved. At weight10 10 and h 3, a node whose g fell from 7
    // to 5 belongs in bucket 80, so its old entry in bucket 100 no longer matches.
    if (10 * _g[node] + weight10 * _h[node] != static_cast<int>(f)) continue;
    _closed[node] = 1;
    // With weight 1 a goal counts only when popped, since by then no open node has a lower f.
    if (_h[node] == 0) {
      goal = node;
      break;
    }
    ++_run.result.expanded;
    int g = _g[node] + 1;
    State state = _states[node];
    int n = Children(state, count, children);
    for (int i = 0; i < n; ++i) {
      const State& child = children[i].state;
      std::uint64_t hash = StateTable::Hash(child);
      std::uint32_t known = _table.Find(child, hash, _states);
      if (known != StateTable::kNone) {
        // Closed nodes are not reopened. At weight 1 that loses nothing, because f never falls
        // along a path and a closed node already has its smallest g.
        if (_closed[known] || _g[known] <= g) continue;
        _g[known] = static_cast<std::uint16_t>(g);
        _parent[known] = node;
        int knownF = 10 * g + weight10 * _h[known];
        Push(known, knownF);
        if (static_cast<std::size_t>(knownF) < f) f = static_cast<std::size_t>(knownF);
        continue;
      }
      int h = LowerBound(child, count);
      std::uint32_t added = AddNode(child, hash, node, g, h);
      // With a larger weight the first solved child is taken at once, without waiting for a
      // shorter path.
      if (h == 0 && !_run.optimal) {
        goal = added;
        break;
      }
      int childF = 10 * g + weight10 * h;
      Push(added, childF);
      // Above weight 1 a child can have a lower f than its parent: at weight10 20, a pour that
      // lowers h by one changes f by 10 - 20 = -10. The scan has to step back or it would miss
      // that bucket.
      if (static_cast<std::size_t>(childF) < f) f = static_cast<std::size_t>(childF);
    }
    // Tested after a whole expansion, so the stored count can pass the limit by a few children.
    if (_states.size() >= _run.options.maxStates && goal == StateTable::kNone) return true;
  }
  return true;
}

}  // namespace solver
