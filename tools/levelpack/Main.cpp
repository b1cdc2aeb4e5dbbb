// tindalo-levelpack: writes the packaged level files Lv_1.json … Lv_999.json from one seed,
// prints the difficulty curve (solution length, shapes and tags by band of levels, close colour
// pairs) and, with --plot, draws it. Progress goes to stderr.
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include <CLI/CLI.hpp>

#include "game/core/PaletteChoice.h"
#include "game/util/InstallLayout.h"
#include "tools/levelpack/CurvePlot.h"
#include "tools/levelpack/LevelPack.h"

namespace {

// Redraws one line in place: the carriage return moves back to its start. The static holds the
// last percentage drawn, so calls that leave it unchanged print nothing; -1 lets the first call
// through. Division truncates, so with 4995 of 9990 deals done it shows 50% and 20 of 40 marks,
// and 100% appears only when done reaches total, which ends the line. The static has no lock, so
// calls must come from one thread at a time.
void ShowProgress(int done, int total) {
  static int shown = -1;
  const int width = 40;
  int percent = total > 0 ? done * 100 / total : 100;
  if (percent == shown) return;
  shown = percent;
  int filled = width * percent / 100;
  std::fprintf(stderr, "\r[%s%s] %3d%% %d/%d deals", std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(width - filled), '.').c_str(), percent, done, total);
  if (done == total) std::fprintf(stderr, "\n");
  std::fflush(stderr);
}

// The set drops repeats and sorts the ids; negative slots are empty and carry no colour.
std::vector<int> ColoursOf(const LevelInfo& level) {
  std::set<int> ids;
  for (const auto& bottle : level.ColorsData)
    for (int id : bottle)
      if (id >= 0) ids.insert(id);
  return {ids.begin(), ids.end()};
}

// Works in bands of 100 levels, the last cut short by the pack's end: with 999 levels it is
// 901-999, and its mean divides by 99. A shape is a distinct pair of bottle and colour counts.
void PrintCurve(const std::vector<PackedLevel>& pack) {
  std::printf("%-9s %8s %6s %6s %6s %6s %6s %6s %6s %6s\n", "levels", "bottles", "shapes", "min", "mean", "max", "easy",
              "medium", "hard", "v.hard");
  const std::size_t band = 100;
  for (std::size_t start = 0; start < pack.size(); start += band) {
    const std::size_t end = std::min(pack.size(), start + band);
    int lo = 1 << 30, hi = 0, bottlesLo = 99, bottlesHi = 0;
    double sum = 0;
    std::set<std::pair<int, int>> shapes;
    std::map<std::string, int> tags;
    for (std::size_t i = start; i < end; ++i) {
      lo = std::min(lo, pack[i].pours);
      hi = std::max(hi, pack[i].pours);
      sum += pack[i].pours;
      bottlesLo = std::min(bottlesLo, pack[i].level.NumBottle);
      bottlesHi = std::max(bottlesHi, pack[i].level.NumBottle);
      shapes.insert({pack[i].level.NumBottle, pack[i].level.NumColor});
      ++tags[pack[i].tag];
    }
    std::string levels = std::to_string(start + 1) + "-" + std::to_string(end);
    std::string bottles = bottlesLo == bottlesHi ? std::to_string(bottlesLo)
                                                 : std::to_string(bottlesLo) + "-" + std::to_string(bottlesHi);
    // Looking up a tag the band never had inserts a zero, so its column prints 0. The strings must
    // match the pack's tags exactly.
    std::printf("%-9s %8s %6zu %6d %6.1f %6d %6d %6d %6d %6d\n", levels.c_str(), bottles.c_str(), shapes.size(), lo,
                sum / static_cast<double>(end - start), hi, tags["easy"], tags["medium"], tags["hard"],
                tags["very hard"]);
  }
  // Counts boards, not pairs: a board with three close pairs adds one. Indexes 0 to 29 are levels
  // 1-30.
  int close = 0, closeEarly = 0;
  for (std::size_t i = 0; i < pack.size(); ++i)
    if (PaletteChoice::ClosePairs(ColoursOf(pack[i].level)) > 0) (i < 30 ? closeEarly : close) += 1;
  std::printf("boards with colours nearer than CIE76 %.0f: %d of levels 1-30, %d of levels 31-%zu\n",
              PaletteChoice::CLOSE, closeEarly, close, pack.size());
}

}  // namespace

int main(int argc, char** argv) {
  LevelPack::Options options;
  std::string out = InstallLayout::FromExecutable(TINDALO_LEVELS_FROM_TOOL);
  CLI::App app{"Writes the packaged level files, every one proven solvable by the solver."};
  app.add_option("--out", out, "Folder for Lv_1.json … Lv_999.json");
  app.add_option("--seed", options.seed, "Seed of the deals (the committed pack uses the default)");
  app.add_option("--candidates", options.candidatesPerLevel, "Deals drawn per level of a size")
      ->check(CLI::Range(1, 100));
  app.add_option("--jobs", options.jobs, "Threads measuring deals")->check(CLI::Range(1, 64));
  std::string plot;
  app.add_option("--plot", plot, "Also draw the difficulty curve as a PNG picture");
  // Returns from main at once on a bad option or --help, before any file is touched.
  CLI11_PARSE(app, argc, argv);

  options.progress = ShowProgress;
  // Each level's file is written as soon as its board size is decided, while the others are
  // measured; the first file that cannot be written is the one reported.
  std::mutex failedLock;
  std::string failed;
  // May run on several threads at once. Each index has its own path and stream, so only the shared
  // failure text needs the lock. The folder must already exist, since opening a file does not
  // create it.
  options.taken = [&](int index, const PackedLevel& level) {
    std::string path = out + "/Lv_" + std::to_string(index + 1) + ".json";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << LevelPack::FileText(level) << "\n";
    // A failed open or write leaves the stream in a failed state, so this one check after flushing
    // covers all three steps.
    if (file.flush()) return;
    std::lock_guard lock(failedLock);
    if (failed.empty()) failed = path;
  };
  std::string error;
  auto pack = LevelPack::Build(options, error);
  if (pack.empty()) {
    std::fprintf(stderr, "tindalo-levelpack: %s\n", error.c_str());
    return 1;
  }
  // Read without the lock, so this relies on Build making no further taken calls once it has
  // returned.
  if (!failed.empty()) {
    std::fprintf(stderr, "tindalo-levelpack: cannot write %s\n", failed.c_str());
    return 1;
  }
  PrintCurve(pack);
  // The level files are on disk by now; a failed plot changes the exit code but removes none of
  // them.
  if (!plot.empty()) {
    if (!WriteCurvePlot(pack, plot, error)) {
      std::fprintf(stderr, "tindalo-levelpack: %s\n", error.c_str());
      return 1;
    }
    std::printf("drew the curve in %s\n", plot.c_str());
  }
  std::printf("wrote %zu levels to %s\n", pack.size(), out.c_str());
  return 0;
}
