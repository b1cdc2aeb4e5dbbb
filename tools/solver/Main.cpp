// tindalo-solve: solves one board (a level file, a packed level by number, or a generated level)
// and prints the pours with the search figures; --measure counts how often the generator deals
// boards that cannot be won or that come out already solved.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/Random.h"
#include "game/core/LevelController.h"
#include "game/levels/LevelFile.h"
#include "game/util/InstallLayout.h"
#include "solver/Solver.h"

namespace {

// Defaults for the command line, which main binds to these fields. FILE, --level, --auto and
// --measure each select a way of working, while the rest tune it: assets matters only to --level,
// indexes only to --measure, and seed only to --auto and --measure. An autoIndex of -1 lies
// outside the accepted range, because 0 is a real level index.
struct Options {
  std::string file, assets = InstallLayout::FromExecutable(TINDALO_ASSETS_FROM_TOOL);
  int level = 0, autoIndex = -1, measure = 0;
  std::vector<int> indexes{5, 40, 85, 999};
  double weight = 1.0;
  std::size_t maxStates = 8'000'000;
  long long seed = 1;
  bool quiet = false;
};

// Returns 2 so that callers can pass it on as the exit code, distinct from 1, which means the
// board was read but not solved.
int Fail(const std::string& message) {
  std::fprintf(stderr, "tindalo-solve: %s\n", message.c_str());
  return 2;
}

// Keeps the stored order, bottom slot first, so a half-full bottle prints like [3, 7, -1, -1].
std::string Slots(const std::array<int, 4>& b) {
  std::string out = "[";
  for (int i = 0; i < 4; ++i) out += (i ? ", " : "") + std::to_string(b[static_cast<std::size_t>(i)]);
  return out + "]";
}

void PrintBoard(const LevelInfo& level) {
  std::printf("board: %d bottles, %d colours (slots bottom first, -1 empty)\n", level.NumBottle, level.NumColor);
  for (std::size_t i = 0; i < level.ColorsData.size(); ++i)
    std::printf("  %2zu %s\n", i + 1, Slots(level.ColorsData[i]).c_str());
}

// The quiet flag drops only the pour list; the verdict and search figures are always printed.
// Bottles are stored from 0 and shown from 1, matching the rows of PrintBoard.
void PrintResult(const solver::SolveResult& r, bool quiet) {
  if (r.verdict == solver::Verdict::Solved && !quiet) {
    std::printf("pours (bottle numbers from 1):\n");
    for (std::size_t i = 0; i < r.pours.size(); ++i)
      std::printf("  %3zu: %d -> %d (%d)\n", i + 1, r.pours[i].from + 1, r.pours[i].to + 1, r.pours[i].units);
  }
  std::printf("verdict: %s%s%s\n", solver::VerdictName(r.verdict), r.reason.empty() ? "" : ": ", r.reason.c_str());
  if (r.verdict == solver::Verdict::Solved)
    std::printf("pours: %zu (lower bound %d), mean branching %.2f\n", r.pours.size(), r.lowerBound, r.branching);
  // A run too short for the clock can report zero seconds, so the rate falls back to 0 instead of
  // dividing by it. As an example, 500,000 states in 0.25 s print as 250.000 ms and 2.00 M
  // states/s.
  double rate = r.seconds > 0 ? static_cast<double>(r.expanded) / r.seconds : 0;
  std::printf("states expanded: %llu, stored: %llu, time: %.3f ms, %.2f M states/s\n",
              static_cast<unsigned long long>(r.expanded), static_cast<unsigned long long>(r.stored), r.seconds * 1e3,
              rate / 1e6);
}

// Fails only when the file cannot be opened. An empty file gives an empty text and true, leaving
// the parser to judge it.
bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

// Exit code 0 means solved and 1 any other verdict, including a search that gave up; an unreadable
// or unparsable file gives 2.
int SolveFile(const std::string& path, const Options& opt) {
  std::string text, error;
  if (!ReadText(path, text)) return Fail("cannot read " + path);
  auto level = LevelFile::Parse(text, &error);
  if (!level) return Fail(path + ": " + error);
  PrintBoard(*level);
  solver::Solver solver;
  auto result = solver.Solve(level->ColorsData, {opt.weight, opt.maxStates});
  PrintResult(result, opt.quiet);
  return result.verdict == solver::Verdict::Solved ? 0 : 1;
}

int SolveGenerated(const Options& opt) {
  // Seeding comes before the controller exists and deals, so the same seed and index give the same
  // board. The cast loses nothing, as --seed is limited to the 32-bit range.
  engine::Random::InitState(static_cast<std::uint32_t>(opt.seed));
  LevelController controller;
  controller.AutoLevel(opt.autoIndex);
  PrintBoard(controller.CurrentLevel);
  solver::Solver solver;
  auto result = solver.Solve(controller.CurrentLevel.ColorsData, {opt.weight, opt.maxStates});
  PrintResult(result, opt.quiet);
  return result.verdict == solver::Verdict::Solved ? 0 : 1;
}

// Deals `count` boards per index and sorts them by verdict.
int Measure(const Options& opt) {
  // Seeded once for the whole run, not per index: the deals share one random stream, so changing
  // the list of indexes or the board count can change the boards dealt later.
  engine::Random::InitState(static_cast<std::uint32_t>(opt.seed));
  LevelController controller;
  solver::Solver solver;
  std::printf("%6s %6s %9s %10s %7s %13s %10s %12s %12s\n", "index", "boards", "solvable", "unsolvable", "gave up",
              "solved start", "mean pours", "max states", "solve ms");
  for (int index : opt.indexes) {
    int solvable = 0, unsolvable = 0, gaveUp = 0, solvedAtStart = 0;
    double pours = 0, seconds = 0;
    std::uint64_t maxStored = 0;
    for (int i = 0; i < opt.measure; ++i) {
      controller.AutoLevel(index);
      // A reference into the controller's current level, which the next AutoLevel replaces; use it
      // only within this pass.
      const auto& bottles = controller.CurrentLevel.ColorsData;
      // Counted apart from the verdict, so this column overlaps the others, while solvable,
      // unsolvable and gave up add up to the boards dealt.
      if (solver::Solver::IsSolved(bottles)) ++solvedAtStart;
      auto r = solver.Solve(bottles, {opt.weight, opt.maxStates});
      seconds += r.seconds;
      maxStored = std::max<std::uint64_t>(maxStored, r.stored);
      if (r.verdict == solver::Verdict::Solved) {
        ++solvable;
        pours += static_cast<double>(r.pours.size());
      } else if (r.verdict == solver::Verdict::Unsolvable) {
        ++unsolvable;
      } else {
        ++gaveUp;
      }
    }
    // Mean pours covers solved boards only: 8 solved out of 10 with 120 pours in total give 15.00,
    // and none solved gives 0. The time is averaged over every board, whatever its verdict.
    std::printf("%6d %6d %9d %10d %7d %13d %10.2f %12llu %12.3f\n", index, opt.measure, solvable, unsolvable, gaveUp,
                solvedAtStart, solvable ? pours / solvable : 0.0, static_cast<unsigned long long>(maxStored),
                seconds * 1e3 / std::max(opt.measure, 1));
    // Pushes each finished row out at once, so a long run shows its progress even when the output
    // is piped.
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  CLI::App app{"Solves a board: prints a shortest pour sequence (or proves there is none) and the search figures."};
  auto* file = app.add_option("FILE", opt.file, "A level file (JSON with an \"ids\" array)");
  auto* level =
      app.add_option("--level", opt.level, "Solve the packed level number N (Levels/Lv_N)")->check(CLI::Range(1, 999));
  auto* generated = app.add_option("--auto", opt.autoIndex, "Solve the generator's level for level index N")
                        ->check(CLI::NonNegativeNumber);
  auto* measure = app.add_option("--measure", opt.measure,
                                 "Deal N boards at each of --indexes and count unsolvable and solved ones")
                      ->check(CLI::PositiveNumber);
  // Takes a comma-separated list such as 5,40, which replaces the default indexes.
  app.add_option("--indexes", opt.indexes, "Level indexes for --measure")->delimiter(',');
  app.add_option("--assets", opt.assets, "Folder holding Levels/ for --level");
  app.add_option("--weight", opt.weight, "1 = shortest; above 1 = faster, near-shortest")->check(CLI::Range(1.0, 10.0));
  app.add_option("--max-states", opt.maxStates, "Give up after storing this many states")->check(CLI::PositiveNumber);
  app.add_option("--seed", opt.seed, "Seed of the random source for --auto and --measure")
      ->check(CLI::Range(0LL, 4294967295LL));
  app.add_flag("--quiet", opt.quiet, "Print only the figures");
  // These three lines name each of the six pairs among the four ways of working once, so giving
  // two of them is a parse error. A new one must be excluded against all the others.
  file->excludes(level)->excludes(generated)->excludes(measure);
  level->excludes(generated)->excludes(measure);
  generated->excludes(measure);
  CLI11_PARSE(app, argc, argv);

  if (!opt.file.empty()) return SolveFile(opt.file, opt);
  // Tests whether the option was given, not its value, so --auto 0 still counts as a request.
  if (*level) return SolveFile(opt.assets + "/Levels/Lv_" + std::to_string(opt.level) + ".json", opt);
  if (*generated) return SolveGenerated(opt);
  if (*measure) return Measure(opt);
  // Nothing was asked for: the help goes to stderr, and 64 keeps this case apart from the 0, 1 and
  // 2 of the solving paths.
  std::fprintf(stderr, "%s", app.help().c_str());
  return 64;
}
