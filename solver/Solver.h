// Finds a shortest (or, with a weight above 1, a near-shortest) sequence of pours that completes
// every colour of a board, or proves that none exists. Best-first search over canonical states
// (packed bottles, sorted) with an admissible lower bound on the pours still needed.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/PackedBottle.h"
#include "solver/StateTable.h"

namespace solver {

// Slots bottom first: -1 empty, 0..11 colour ids.
using Bottles = std::vector<std::array<int, 4>>;

struct Pour {
  int from = 0;   // index of the source bottle on the board
  int to = 0;     // index of the target bottle
  int units = 0;  // units moved, as the pour rule allows
};

enum class Verdict {
  Solved,      // `pours` completes the board
  Unsolvable,  // every reachable state was searched (or the colours cannot all be completed)
  GaveUp,      // the state limit was reached first
  Invalid,     // the board is not one the game can show (see `reason`)
};

struct SolveOptions {
  // 1 finds a shortest solution; larger values trade length for speed (f = g + weight * h).
  double weight = 1.0;
  // Stop and report GaveUp after storing this many states.
  std::size_t maxStates = 8'000'000;
};

struct SolveResult {
  Verdict verdict = Verdict::GaveUp;
  std::vector<Pour> pours;
  std::uint64_t expanded = 0;  // states taken from the open list and expanded
  std::uint64_t stored = 0;    // distinct states seen
  int lowerBound = 0;          // the heuristic's estimate for the start
  double branching = 0;        // mean number of distinct pours offered along the solution
  double seconds = 0;
  std::string reason;  // for Invalid and Unsolvable verdicts found before searching
};

const char* VerdictName(Verdict verdict);

class Solver {
 public:
  SolveResult Solve(const Bottles& bottles, const SolveOptions& options = {});

  // The same search in pieces, for a caller that may not block: Begin sets it up, each Continue
  // searches for about `seconds` and returns the result once there is one. Begin again restarts.
  void Begin(const Bottles& bottles, const SolveOptions& options = {});
  std::optional<SolveResult> Continue(double seconds);

  // The lower bound on the pours still needed: every run above the bottom of its bottle must move,
  // and of the bottles that share a bottom colour all but one must be emptied.
  static int LowerBound(const State& state, int count);
  // Applies a pour to a board in board order; false when the pour rule refuses it.
  static bool Apply(Bottles& bottles, const Pour& pour);
  // True when every non-empty bottle is complete.
  static bool IsSolved(const Bottles& bottles);

 private:
  struct Child {
    State state;
    std::uint8_t from, to;
  };
  // Distinct pours from `state` (duplicate bottles and pointless pours skipped), canonicalised.
  static int Children(const State& state, int count, Child* out);
  std::uint32_t AddNode(const State& state, std::uint64_t hash, std::uint32_t parent, int g, int h);
  void Push(std::uint32_t node, int f);
  std::vector<Pour> Replay(const Bottles& start, std::uint32_t goal, int count, double* branching) const;
  SolveResult Finish(Verdict verdict);
  // Expands open nodes until a goal, an empty open list or the state limit; false if `deadline` came first.
  bool Search(std::chrono::steady_clock::time_point deadline);

  // The search under way between Begin and its result.
  struct Run {
    Bottles start;
    SolveOptions options;
    SolveResult result;
    std::chrono::steady_clock::time_point began;
    int count = 0;
    int weight10 = 10;
    bool optimal = true;
    std::size_t f = 0;
    std::uint32_t goal = StateTable::kNone;
    std::optional<Verdict> early;  // decided before any search
    bool active = false;
  };
  Run _run;

  std::vector<State> _states;
  std::vector<std::uint32_t> _parent;
  std::vector<std::uint16_t> _g;
  std::vector<std::uint8_t> _h;
  std::vector<std::uint8_t> _closed;
  std::vector<std::vector<std::uint32_t>> _open;
  StateTable _table;
};

}  // namespace solver
