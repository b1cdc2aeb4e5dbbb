/*
 * Turns a level index into a board, trying the level file first when the setting is on and the
 * index is in the packaged range, and generating the board otherwise or when the file fails. Both
 * routes leave their result in CurrentLevel, and GetLevelInfo returns a reference to it, so a
 * later call changes what an earlier caller still refers to. Generated boards are fixed layouts
 * for the indexes 0 to 4 and scrambled solved boards from 5 on. A bottle lists its slots from the
 * bottom up, with -1 for an empty slot.
 */
#include "game/core/LevelController.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/levels/BoardScramble.h"
#include "game/levels/LevelFile.h"
#include "game/state/Preference.h"

namespace {
constexpr std::array<int, 4> EMPTY{-1, -1, -1, -1};

LevelInfo Level(int bottles, int colours, int blank, std::vector<std::array<int, 4>> data) {
  LevelInfo info;
  info.NumBottle = bottles;
  info.NumColor = colours;
  info.BlankBottle = blank;
  info.ColorsData = std::move(data);
  return info;
}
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

// Writes CurrentLevel only on success; false tells GetLevelInfo to generate the level instead.
bool LevelController::ReadLevelFile(int level) {
  // File names count from 1, so index 0 reads Levels/Lv_1. The wider type keeps the + 1 from
  // overflowing.
  std::string path = "Levels/Lv_" + std::to_string(static_cast<long long>(level) + 1);
  std::string error = "missing";
  std::optional<std::string> text;
  // A level file's size is checked before a byte of it is read.
  std::string file = engine::Resources::Locate(path, {".json", ".txt", ".xml", ""});
  std::error_code ec;
  std::uintmax_t bytes = file.empty() ? 0 : std::filesystem::file_size(file, ec);
  // A failed size query returns the largest value, so ec is tested first. Such a file, like one
  // not located, still goes to LoadText, and if that gives no text the reason stays "missing".
  if (!ec && bytes > LevelFile::MAX_TEXT_BYTES)
    error = "larger than " + std::to_string(LevelFile::MAX_TEXT_BYTES / 1024) + " KiB";
  else
    text = engine::Resources::LoadText(path);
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
  CurrentLevel = LevelInfo{};
  level = std::max(level, 0);
  if (level <= 4) {
    FixedLevel(level);
  } else {
    ScrambledLevel(level);
  }
}

void LevelController::FixedLevel(int level) {
  switch (level) {
    // Pouring the single unit onto the other three fills that bottle and wins.
    case 0: CurrentLevel = Level(2, 1, 0, {{1, -1, -1, -1}, {1, 1, 1, -1}}); break;
    case 1: CurrentLevel = Level(3, 2, 0, {{1, 6, 1, 6}, {6, 1, 6, 1}, EMPTY}); break;
    case 2: {
      const int a = 1, b = 6, c = 8;
      CurrentLevel = Level(5, 3, 2, {{a, b, c, a}, {b, b, c, a}, {c, a, b, c}, EMPTY, EMPTY});
      break;
    }
    // From here on the layout is fixed and only the colours are drawn, as distinct ids from 0 to
    // 8.
    case 3: {
      auto ids = RandomNumbers(3, 9);
      const int a = ids[0], b = ids[1], c = ids[2];
      CurrentLevel = Level(5, 3, 2, {{a, b, c, c}, {a, b, a, b}, {c, a, b, c}, EMPTY, EMPTY});
      break;
    }
    default: {
      auto ids = RandomNumbers(5, 9);
      const int a = ids[0], b = ids[1], c = ids[2], d = ids[3], e = ids[4];
      CurrentLevel =
          Level(7, 5, 2, {{a, b, c, d}, {b, a, c, d}, {d, e, b, e}, {b, d, e, c}, {a, a, e, c}, EMPTY, EMPTY});
      break;
    }
  }
}

void LevelController::ScrambledLevel(int level) {
  // Bottle count grows with the index: 5 gives 7, 39 gives 10, 40 gives 11, and from 85 on it
  // stays at 14.
  const int n = level < 40 ? level / 10 + 7 : std::min((level - 40) / 15 + 11, 14);
  std::vector<std::array<int, 4>> bottles;
  // The largest board needs 14 - 2 = 12 colours, exactly the pool of 12; more bottles would need a
  // larger pool too.
  for (int colour : RandomNumbers(n - 2, 12)) bottles.push_back({colour, colour, colour, colour});
  bottles.push_back(EMPTY);
  bottles.push_back(EMPTY);
  BoardScramble::Run(bottles, n, ScramblePasses(level, engine::Random::Range(1000, 1200)));
  CurrentLevel = Level(n, n - 2, 2, std::move(bottles));
}

// Index 5 with a draw of 1000 gives 1000 + 20 * 5 = 1100 passes.
std::int64_t LevelController::ScramblePasses(int level, int draw) {
  return draw + 20 * static_cast<std::int64_t>(std::min(level, SCRAMBLE_GROWTH_LAST_LEVEL));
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
    // Each value taken leaves the pool, which then holds max - i values, so the range shrinks with
    // it and no value comes twice.
    int k = engine::Random::Range(0, max - i);
    result.push_back(pool[static_cast<std::size_t>(k)]);
    pool.erase(pool.begin() + k);
  }
  return result;
}

// Relies on filled slots having no gap below them: {1, 1, -1, -1} gives 2.
int LevelController::LenB(const std::array<int, 4>& b) {
  for (int i = 0; i < 4; ++i)
    if (b[static_cast<std::size_t>(i)] == -1) return i;
  return 4;
}
