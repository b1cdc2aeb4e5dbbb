// Any text given as a board code is either refused with a reason or read as a board the game can
// lay out (one to fifteen bottles filled from the bottom, each colour in four units), whose code,
// read again, gives the same board.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "game/boardcode/BoardCode.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckBoard(const LevelInfo& level) {
  Check(level.NumBottle >= 1 && level.NumBottle <= BoardCode::MAX_BOTTLES);
  Check(level.ColorsData.size() == static_cast<std::size_t>(level.NumBottle));
  std::map<int, int> units;
  for (const auto& bottle : level.ColorsData)
    for (int i = 0; i < 4; ++i) {
      const int id = bottle[static_cast<std::size_t>(i)];
      Check(id >= -1 && id < BoardCode::COLOURS);
      if (i > 0 && id != -1) Check(bottle[static_cast<std::size_t>(i - 1)] != -1);
      if (id >= 0) ++units[id];
    }
  Check(static_cast<int>(units.size()) == level.NumColor);
  for (auto [id, count] : units) Check(count == 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  BoardCode::Result read = BoardCode::Read(text);
  if (!read.level) {
    Check(read.problem != BoardCode::Problem::None && BoardCode::ProblemKey(read.problem)[0] != '\0');
    return 0;
  }
  CheckBoard(*read.level);
  BoardCode::Result again = BoardCode::Read(BoardCode::Write(*read.level));
  Check(again.level.has_value() && again.level->ColorsData == read.level->ColorsData);
  return 0;
}
