#include "game/core/LevelController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/core/BoardScramble.h"
#include "game/core/LevelFile.h"
#include "game/state/Preference.h"
#include "tools/solver/Solver.h"

namespace {
constexpr std::array<int, 4> EMPTY{-1, -1, -1, -1};
// The playability proof only needs some solution, so it searches greedily and within bounds.
constexpr double PROOF_WEIGHT = 3.0;
constexpr std::size_t PROOF_STATES = 2'000'000;
}  // namespace

const LevelInfo& LevelController::GetLevelInfo(int level) {
  CurrentLevel = LevelInfo{};
  if (level > LAST_FILE_LEVEL || !Preference::Instance()->DataGame.GameConfig.ArdelLevel) {
    AutoLevel(level);
  } else if (!ReadLevelFile(level)) {
    AutoLevel(level);
  }
  return CurrentLevel;
}

bool LevelController::ReadLevelFile(int level) {
  std::string path = "Levels/Lv_" + std::to_string(static_cast<long long>(level) + 1);
  auto text = engine::Resources::LoadText(path);
  std::string error = "missing";
  std::optional<LevelInfo> info;
  if (text) info = LevelFile::Parse(*text, &error);
  if (!info) {
    engine::Debug::LogWarning("level file " + path + ": " + error + "; using the generated level instead");
    return false;
  }
  CurrentLevel = std::move(*info);
  return true;
}

void LevelController::AutoLevel(int level) {
  CurrentLevel.ColorsData.clear();
  if (level >= 0 && level <= 4) {
    FixedLevel(level);
  } else {
    ScrambledLevel(level);
  }
}

void LevelController::FixedLevel(int level) {
  LevelInfo& info = CurrentLevel;
  switch (level) {
    case 0:
      info.NumBottle = 2, info.NumColor = 1, info.BlankBottle = 0;
      info.ColorsData = {{1, -1, -1, -1}, {1, 1, 1, -1}};
      break;
    case 1:
      info.NumBottle = 3, info.NumColor = 2, info.BlankBottle = 0;
      info.ColorsData = {{1, 6, 1, 6}, {6, 1, 6, 1}, EMPTY};
      break;
    case 2: {
      const int a = 1, b = 6, c = 8;
      info.NumBottle = 5, info.NumColor = 3, info.BlankBottle = 2;
      info.ColorsData = {{a, b, c, a}, {b, b, c, a}, {c, a, b, c}, EMPTY, EMPTY};
      break;
    }
    case 3: {
      auto ids = RandomNumbers(3, 9);
      const int a = ids[0], b = ids[1], c = ids[2];
      info.NumBottle = 5, info.NumColor = 3, info.BlankBottle = 2;
      info.ColorsData = {{a, b, c, c}, {a, b, a, b}, {c, a, b, c}, EMPTY, EMPTY};
      break;
    }
    default: {
      auto ids = RandomNumbers(5, 9);
      const int a = ids[0], b = ids[1], c = ids[2], d = ids[3], e = ids[4];
      info.NumBottle = 7, info.NumColor = 5, info.BlankBottle = 2;
      info.ColorsData = {{a, b, c, d}, {b, a, c, d}, {d, e, b, e}, {b, d, e, c}, {a, a, e, c}, EMPTY, EMPTY};
      break;
    }
  }
}

bool LevelController::RedrawUnplayable = true;

void LevelController::ScrambledLevel(int level) {
  for (int draw = 1;; ++draw) {
    Scramble(level);
    if (!RedrawUnplayable || draw >= MAX_DRAWS || IsPlayable(CurrentLevel)) return;
  }
}

bool LevelController::IsPlayable(const LevelInfo& level) {
  if (solver::Solver::IsSolved(level.ColorsData)) return false;
  static solver::Solver solver;
  solver::SolveOptions options;
  options.weight = PROOF_WEIGHT;
  options.maxStates = PROOF_STATES;
  // A search that runs out of room proves nothing either way; the board is kept then.
  return solver.Solve(level.ColorsData, options).verdict != solver::Verdict::Unsolvable;
}

void LevelController::Scramble(int level) {
  LevelInfo& info = CurrentLevel;
  info = LevelInfo{};
  const int n = level < 40 ? level / 10 + 7 : std::min((level - 40) / 15 + 11, 14);
  info.NumBottle = n;
  info.NumColor = n - 2;
  info.BlankBottle = 2;
  for (int colour : RandomNumbers(n - 2, 12)) info.ColorsData.push_back({colour, colour, colour, colour});
  info.ColorsData.push_back(EMPTY);
  info.ColorsData.push_back(EMPTY);
  // 64-bit so that very large indexes cannot overflow the count.
  const std::int64_t passes = engine::Random::Range(1000, 1200) + 20 * static_cast<std::int64_t>(level);
  BoardScramble::Run(info.ColorsData, n, passes);
}

std::vector<int> LevelController::RandomNumbers(int size, int max) {
  std::vector<int> result;
  if (size <= 0) return result;
  std::vector<int> pool(static_cast<std::size_t>(std::max(max, 0)));
  for (int i = 0; i < max; ++i) pool[static_cast<std::size_t>(i)] = i;
  // More values than the pool holds cannot be distinct: stop when it runs dry.
  const int count = std::min(size, max);
  result.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    int k = engine::Random::Range(0, max - i);
    result.push_back(pool[static_cast<std::size_t>(k)]);
    pool.erase(pool.begin() + k);
  }
  return result;
}

int LevelController::LenB(const std::array<int, 4>& b) {
  for (int i = 0; i < 4; ++i)
    if (b[static_cast<std::size_t>(i)] == -1) return i;
  return 4;
}
