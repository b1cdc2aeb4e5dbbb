/*
 * Scans the backup slots from 1 upwards and stops at the first one that holds the same text or is
 * free, so keeping a text twice uses one slot.
 */
#include "game/state/KeptAside.h"

#include <optional>

#include "engine/platform/store/SettingsStore.h"

std::string KeptAside::Key(const std::string& base, int index) {
  return base + "_backup" + (index > 1 ? std::to_string(index) : std::string());
}

KeptAside KeptAside::Keep(const std::string& base, int count, const std::string& text) {
  auto& store = engine::SettingsStore::Instance();
  KeptAside kept;
  int target = count;
  for (int index = 1; index <= count; ++index) {
    std::optional<std::string> existing = store.GetString(Key(base, index));
    if (existing && *existing == text) {
      kept.key = Key(base, index);
      kept.already = true;
      return kept;
    }
    if (!existing) {
      target = index;
      break;
    }
  }
  // The target equals count both when the last slot is free and when none is; this lookup tells
  // them apart, so nothing is dropped while a slot is free.
  if (target == count && store.GetString(Key(base, count))) {
    // Runs from the low end so each text is copied before it is overwritten: with count 3, slot 2
    // goes to 1, then 3 to 2, and the new text takes 3.
    for (int index = 1; index < count; ++index)
      if (auto newer = store.GetString(Key(base, index + 1))) store.SetString(Key(base, index), *newer);
    kept.dropped = true;
  }
  if (store.SetString(Key(base, target), text)) kept.key = Key(base, target);
  return kept;
}
