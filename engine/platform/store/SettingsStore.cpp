/*
 * One process-wide store sits behind Instance, an in-memory one until Install replaces it. The key
 * rule here is shared by the stores, so a key valid in memory is also valid as a file name.
 */
#include "engine/platform/store/SettingsStore.h"

#include <unordered_map>

namespace engine {
namespace {
std::unique_ptr<SettingsStore>& installed() {
  static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
  return store;
}
}  // namespace

bool SettingsStore::IsValidKey(std::string_view key) {
  // With 200 characters, a temporary name ".KEY.tmp-PID-N" with two ten-digit numbers takes 227,
  // within the usual limit of 255.
  if (key.empty() || key.size() > 200 || key.front() == '.') return false;
  for (char c : key) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// This default cannot tell unreadable from absent; a store that can must override it.
StoredValue SettingsStore::Read(std::string_view key) {
  std::optional<std::string> text = GetString(key);
  if (!text) return {};
  return {ReadStatus::Value, std::move(*text)};
}

SettingsStore& SettingsStore::Instance() { return *installed(); }
// The previous store is destroyed here, so references obtained from Instance earlier dangle.
void SettingsStore::Install(std::unique_ptr<SettingsStore> store) { installed() = std::move(store); }

std::optional<std::string> MemorySettingsStore::GetString(std::string_view key) {
  if (!IsValidKey(key)) return std::nullopt;
  auto it = _values.find(std::string(key));
  if (it == _values.end()) return std::nullopt;
  return it->second;
}

bool MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!IsValidKey(key)) return false;
  _values[std::string(key)] = std::string(value);
  return true;
}

bool MemorySettingsStore::DeleteKey(std::string_view key) {
  if (!IsValidKey(key)) return false;
  return _values.erase(std::string(key)) > 0;
}

}  // namespace engine
