/*
 * Reads pass through to the inner store, and Note records what they found as this copy's view of
 * each key. Every write, removal and retry goes through Write, which checks ownership, reads the
 * key afresh and compares it with that view before changing anything. A failed write is parked in
 * its Key entry until Flush tries it again, while Disown ends all writing for good.
 */
#include "engine/platform/store/GuardedStore.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

GuardedStore* GuardedStore::Installed() { return dynamic_cast<GuardedStore*>(&SettingsStore::Instance()); }

void GuardedStore::Disown(const std::string& why, Problem problem) {
  // The first reason stands: neither lost state is ever left again, and later calls change
  // nothing.
  if (!owned()) return;
  _problem = problem;
  _why = why;
  for (Key& key : _keys) key.waits = false;
  Debug::LogError("settings: " + why + "; nothing more is written by this copy");
}

GuardedStore::Problem GuardedStore::problem() const {
  // Failures one and two still read as None; the third makes Failing visible.
  if (_problem == Problem::Failing && _failures < FAILURES_TOLD) return Problem::None;
  return _problem;
}

bool GuardedStore::StillOwned(std::string& why) {
  why = _why;
  return owned();
}

GuardedStore::Key* GuardedStore::Find(std::string_view name) {
  for (Key& key : _keys)
    if (key.name == name) return &key;
  return nullptr;
}

GuardedStore::Key& GuardedStore::Entry(std::string_view name) {
  if (Key* found = Find(name)) return *found;
  Key made;
  made.name = std::string(name);
  // Growing the vector may move its entries, so pointers and references from earlier Find or Entry
  // calls must not be used after this.
  _keys.push_back(std::move(made));
  return _keys.back();
}

bool GuardedStore::AnyWaiting() const {
  for (const Key& key : _keys)
    if (key.waits) return true;
  return false;
}

// An unreadable result leaves a known entry as it was. If "5" was seen, then an error, then "7",
// Write still compares against "5" and notices the change.
void GuardedStore::Note(std::string_view name, const StoredValue& stored) {
  Key* known = Find(name);
  // A key first met unreadable must not later be written over a text this copy never saw.
  if (stored.status == ReadStatus::Unreadable && known) return;
  Key& key = known ? *known : Entry(name);
  key.known = true;
  key.seen = stored.status;
  key.text = stored.text;
}

StoredValue GuardedStore::Read(std::string_view key) {
  StoredValue stored = _inner->Read(key);
  if (IsValidKey(key)) Note(key, stored);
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
  // Read directly from the inner store, not through this class's Read: Note would replace the
  // remembered text and the comparison below would always match.
  const StoredValue now = _inner->Read(key);
  Key& entry = Entry(key);
  if (now.status == ReadStatus::Unreadable) {
    Failed(entry, value, "'" + key + "' cannot be read, so it is not written over");
    return Outcome::Failed;
  }
  if (now.status == ReadStatus::Value && entry.known && entry.seen == ReadStatus::Unreadable) {
    // It reads again, but this copy never saw what it holds: whoever wants to write it reads it first.
    entry.waits = false;
    return Outcome::Refused;
  }
  // A text this copy did not see (it last saw another text, or nothing there) was written by
  // another copy: writing over it would take that copy's progress back. (A value that is gone is
  // written again.)
  if (now.status == ReadStatus::Value && entry.known && (entry.seen != ReadStatus::Value || entry.text != now.text)) {
    Disown("'" + key + "' was changed by another copy of the program", Problem::MovedOn);
    return Outcome::Refused;
  }
  // Removing a key that is already absent counts as done, although the inner DeleteKey reports
  // false for it.
  const bool done =
      value ? _inner->SetString(key, *value) : (_inner->DeleteKey(key) || now.status == ReadStatus::Absent);
  if (!done) {
    std::string lost;
    // The inner store can find out during the write itself that its lock is lost. That is final,
    // so it must not be queued as a failure to retry.
    if (!_inner->StillOwned(lost)) {
      Disown(lost);
      return Outcome::Refused;
    }
    Failed(*Find(key), value, "could not write '" + key + "'");
    return Outcome::Failed;
  }
  // The new text becomes the one last seen; otherwise the next write would take this copy's own
  // value for another copy's.
  Key& written = *Find(key);
  written.known = true;
  written.seen = value ? ReadStatus::Value : ReadStatus::Absent;
  written.text = value.value_or(std::string());
  written.waits = false;
  // One success is not enough to clear the problem: while another key still waits, the failure
  // count keeps running.
  if (!AnyWaiting() && _problem == Problem::Failing) {
    Debug::LogWarning("settings: written again");
    _problem = Problem::None;
    _failures = 0;
    _why.clear();
  }
  return Outcome::Written;
}

// Only the newest value for a key waits, replacing an older one. The reason is stored and logged
// just for the first failure of a run, but each failure moves the retry time, which all keys
// share.
void GuardedStore::Failed(Key& key, const std::optional<std::string>& value, const std::string& why) {
  key.waits = true;
  key.waiting = value;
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
  if (!AnyWaiting() || !owned() || Time::unscaledTimeAsDouble() < _retryAt) return;
  // Each pass tries every waiting value once; a failure sets the next time.
  for (std::size_t i = 0; i < _keys.size() && owned(); ++i) {
    if (!_keys[i].waits) continue;
    // Copies, because Write takes references and changes this same entry.
    const std::string name = _keys[i].name;
    const std::optional<std::string> value = _keys[i].waiting;
    if (Write(name, value) == Outcome::Refused) _keys[i].waits = false;
  }
}

}  // namespace engine
