// Any text given as a level file is either refused or read as a board every bottle can hold:
// at most fifteen bottles of four slots, colour ids inside the palette, no gap below a unit,
// and a board that is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/levels/LevelFile.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckBoard(const LevelInfo& level) {
  Check(level.NumBottle >= 1 && level.NumBottle <= LevelFile::MAX_BOTTLES);
  Check(level.ColorsData.size() == static_cast<std::size_t>(level.NumBottle));
  Check(level.NumColor >= 0 && level.NumColor <= LevelFile::MAX_VALUE);
  Check(level.BlankBottle == level.NumBottle - level.NumColor);
  for (const auto& bottle : level.ColorsData) {
    for (int i = 0; i < 4; ++i) {
      Check(bottle[static_cast<std::size_t>(i)] >= -1 && bottle[static_cast<std::size_t>(i)] < LevelFile::MAX_VALUE);
      if (i > 0 && bottle[static_cast<std::size_t>(i)] != -1) Check(bottle[static_cast<std::size_t>(i - 1)] != -1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto level = LevelFile::Parse(text, &error);
  if (!level) {
    Check(!error.empty());
    return 0;
  }
  CheckBoard(*level);
  auto again = LevelFile::Parse(LevelFile::Write(*level));
  Check(again.has_value());
  Check(again->ColorsData == level->ColorsData && again->NumColor == level->NumColor);
  return 0;
}
