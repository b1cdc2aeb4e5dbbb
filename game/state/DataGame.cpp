/*
 * Supplies the record's default unlock flags, unlock counts and bounded additions.
 */
#include "game/state/DataGame.h"

#include <algorithm>

std::vector<bool> DataGame::NewFlags() {
  std::vector<bool> flags(FLAG_COUNT, false);
  flags[0] = true;
  return flags;
}

int DataGame::CountUnlocked(const std::vector<bool>& flags) {
  // Stored arrays vary in length: 20 flags count the first 6, 3 flags count 3.
  int counted = std::min(static_cast<int>(flags.size()), MaxTheme());
  return static_cast<int>(std::count(flags.begin(), flags.begin() + counted, true));
}

void DataGame::AddCapped(int& count, int amount, int most) {
  // Summed in 64 bits, so the clamp sees the true total.
  long long sum = static_cast<long long>(count) + amount;
  count = static_cast<int>(std::clamp<long long>(sum, 0, most));
}
