// The store every value a player owns goes through (the record, the progress, the settings, the
// reminders): it writes only while this copy of the program owns the store (the data directory's
// lock, the browser tab's), never over a value another copy moved on since this one read or wrote
// it, never over a value that cannot be read; a write that fails waits and is tried again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/store/SettingsStore.h"

namespace engine {

class GuardedStore final : public SettingsStore {
 public:
  // How long after a failed write the waiting value is tried again.
  static constexpr double RETRY_SECONDS = 1.0;
  // Failed writes in a row after which the store reports that values are not being kept.
  static constexpr int FAILURES_TOLD = 3;

  enum class Problem {
    None,
    NotOwner,  // another copy owns the store: nothing is written
    MovedOn,   // another copy wrote a value since this one read it: nothing more is written
    Failing,   // writes keep failing (full or read-only storage, an unreadable value); retried
  };

  explicit GuardedStore(std::unique_ptr<SettingsStore> inner) : _inner(std::move(inner)) {}

  // The installed store when it is a guarded one, else null (tests install plain stores).
  static GuardedStore* Installed();

  // From now on this copy only reads; `why` goes to the log.
  void Disown(const std::string& why, Problem problem = Problem::NotOwner);
  bool owned() const { return _problem != Problem::NotOwner && _problem != Problem::MovedOn; }
  Problem problem() const;
  const std::string& why() const { return _why; }

  StoredValue Read(std::string_view key) override;
  std::optional<std::string> GetString(std::string_view key) override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override;
  void AskToKeep() override { _inner->AskToKeep(); }
  bool StillOwned(std::string& why) override;

  // Tries the waiting writes again once their time has come; the end of every frame calls it.
  void Flush();
  bool waiting() const { return AnyWaiting(); }
  SettingsStore& inner() { return *_inner; }

 private:
  // What this copy last saw under a key (nothing there, a text, or a value it could not read,
  // which a later text must not be written over unseen), and the write that waits for its retry
  // (a value, or a removal as none). A handful of keys: a list searched in order.
  struct Key {
    std::string name;
    bool known = false;  // read or written by this copy
    ReadStatus seen = ReadStatus::Absent;
    std::string text;
    bool waits = false;
    std::optional<std::string> waiting;
  };
  enum class Outcome { Written, Refused, Failed };
  Key* Find(std::string_view name);
  Key& Entry(std::string_view name);
  Outcome Write(const std::string& key, const std::optional<std::string>& value);
  void Failed(Key& key, const std::optional<std::string>& value, const std::string& why);
  void Note(std::string_view key, const StoredValue& stored);
  bool AnyWaiting() const;

  std::unique_ptr<SettingsStore> _inner;
  std::vector<Key> _keys;
  Problem _problem = Problem::None;
  std::string _why;
  int _failures = 0;  // failed writes in a row
  double _retryAt = 0;
};

}  // namespace engine
