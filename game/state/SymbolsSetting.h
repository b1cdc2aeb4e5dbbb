// The "Symbols" switch's value, kept under a settings-store key of its own so the saved record's
// layout never changes: "1" on, "0" off; a missing or unreadable value counts as off.
#pragma once

#include <cstdint>

class SymbolsSetting {
 public:
  static constexpr const char* KEY = "tindalo_symbols";

  static bool On();
  // Stores the value; false (and the old value kept) when the store refuses it.
  static bool Set(bool on);
  // Bumped by every Set, so readers can tell their copy is stale without reading the store.
  static std::uint64_t Revision() { return _revision; }

 private:
  static inline std::uint64_t _revision = 0;
};
