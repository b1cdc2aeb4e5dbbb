// The key-value settings store of strings. On desktop one file per key in the data directory,
// replaced atomically; on the web the browser's localStorage; in tests memory. Keys are plain
// names (letters, digits, '_', '-', '.', not starting with '.'); any other key is refused.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// What a read found under a key: a value, nothing, or something that exists and cannot be read
// (a file without permission, a directory in its place), which must not be taken for nothing.
enum class ReadStatus { Value, Absent, Unreadable };
struct StoredValue {
  ReadStatus status = ReadStatus::Absent;
  std::string text;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The value under `key` with what kind of answer it is. The default asks GetString, which
  // cannot tell an unreadable value from a missing one.
  virtual StoredValue Read(std::string_view key);
  virtual std::optional<std::string> GetString(std::string_view key) = 0;
  // False when the key is refused or the value could not be stored; the old value then stays.
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  bool HasKey(std::string_view key) { return GetString(key).has_value(); }
  // Asks the platform to keep the stored values for good (a browser may otherwise clear them when
  // space runs short). Nothing to ask on desktop or in memory.
  virtual void AskToKeep() {}
  // False once this copy of the program no longer owns what it writes (the lock it took went
  // with its directory and another copy holds the new one); `why` then says what happened.
  virtual bool StillOwned(std::string& why) {
    (void)why;
    return true;
  }

  static bool IsValidKey(std::string_view key);

  // The process-wide store; a memory store until a platform installs its own.
  static SettingsStore& Instance();
  static void Install(std::unique_ptr<SettingsStore> store);
};

class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<std::string> GetString(std::string_view key) override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override;

 private:
  std::unordered_map<std::string, std::string> _values;
};

}  // namespace engine
