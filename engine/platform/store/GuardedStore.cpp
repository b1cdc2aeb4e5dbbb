#include "engine/platform/store/GuardedStore.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

GuardedStore* GuardedStore::Installed() { return dynamic_cast<GuardedStore*>(&SettingsStore::Instance()); }

void GuardedStore::Disown(const std::string& why, Problem problem) {
  if (!owned()) return;
  _problem = problem;
  _why = why;
  _waiting.clear();
  Debug::LogError("settings: " + why + "; nothing more is written by this copy");
}

GuardedStore::Problem GuardedStore::problem() const {
  if (_problem == Problem::Failing && _failures < FAILURES_TOLD) return Problem::None;
  return _problem;
}

bool GuardedStore::StillOwned(std::string& why) {
  why = _why;
  return owned();
}

void GuardedStore::Note(const std::string& key, const StoredValue& stored) {
  if (stored.status == ReadStatus::Unreadable) {
    // A key first met unreadable must not later be written over a text this copy never saw.
    _seen.try_emplace(key, Seen{ReadStatus::Unreadable, {}});
    return;
  }
  _seen[key] = Seen{stored.status, stored.text};
}

StoredValue GuardedStore::Read(std::string_view key) {
  StoredValue stored = _inner->Read(key);
  if (IsValidKey(key)) Note(std::string(key), stored);
  return stored;
}

std::optional<std::string> GuardedStore::GetString(std::string_view key) {
  StoredValue stored = Read(key);
  if (stored.status != ReadStatus::Value) return std::nullopt;
  return std::move(stored.text);
}

GuardedStore::Outcome GuardedStore::Write(const std::string& key, const std::optional<std::string>& value) {
  if (!owned() || !IsValidKey(key)) return Outcome::Refused;
  if (std::string lost; !_inner->StillOwned(lost)) {
    Disown(lost);
    return Outcome::Refused;
  }
  const StoredValue now = _inner->Read(key);
  if (now.status == ReadStatus::Unreadable) {
    Failed(key, value, "'" + key + "' cannot be read, so it is not written over");
    return Outcome::Failed;
  }
  // A text that differs from the one this copy last saw was written by another copy: writing
  // over it would take that copy's progress back. (A value that is gone is written again.)
  auto seen = _seen.find(key);
  if (now.status == ReadStatus::Value && seen != _seen.end() && seen->second.status == ReadStatus::Unreadable) {
    // It reads again, but this copy never saw what it holds: whoever wants to write it reads it first.
    Debug::LogWarning("settings: '" + key + "' reads again and was not read since; it is not written over");
    return Outcome::Refused;
  }
  if (now.status == ReadStatus::Value && seen != _seen.end() && seen->second.text != now.text) {
    Disown("'" + key + "' was changed by another copy of the program", Problem::MovedOn);
    return Outcome::Refused;
  }
  const bool done =
      value ? _inner->SetString(key, *value) : (_inner->DeleteKey(key) || now.status == ReadStatus::Absent);
  if (!done) {
    std::string lost;
    if (!_inner->StillOwned(lost)) {
      Disown(lost);
      return Outcome::Refused;
    }
    Failed(key, value, "could not write '" + key + "'");
    return Outcome::Failed;
  }
  _seen[key] = value ? Seen{ReadStatus::Value, *value} : Seen{};
  _waiting.erase(key);
  if (_waiting.empty() && _problem == Problem::Failing) {
    Debug::LogWarning("settings: written again after " + std::to_string(_failures) + " failed write" +
                      (_failures == 1 ? "" : "s"));
    _problem = Problem::None;
    _failures = 0;
    _why.clear();
  }
  return Outcome::Written;
}

void GuardedStore::Failed(const std::string& key, const std::optional<std::string>& value, const std::string& why) {
  _waiting[key] = value;
  if (_problem == Problem::None) {
    _problem = Problem::Failing;
    _why = why;
    Debug::LogWarning("settings: " + why + "; the previous value stays and the write is tried again");
  }
  ++_failures;
  _retryAt = Time::unscaledTimeAsDouble() + RETRY_SECONDS;
}

bool GuardedStore::SetString(std::string_view key, std::string_view value) {
  return Write(std::string(key), std::string(value)) == Outcome::Written;
}

bool GuardedStore::DeleteKey(std::string_view key) { return Write(std::string(key), std::nullopt) == Outcome::Written; }

void GuardedStore::Flush() {
  if (_waiting.empty() || !owned() || Time::unscaledTimeAsDouble() < _retryAt) return;
  // Each pass tries every waiting value once; a failure sets the next time.
  auto waiting = _waiting;
  for (const auto& [key, value] : waiting) {
    if (!owned()) break;
    if (Write(key, value) == Outcome::Refused) _waiting.erase(key);
  }
}

}  // namespace engine
