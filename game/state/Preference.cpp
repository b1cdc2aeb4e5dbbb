#include "game/state/Preference.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/store/GuardedStore.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/state/DataGameFields.h"
#include "game/state/DataGameXml.h"
#include "game/state/KeptAside.h"

namespace {

// Flag arrays shorter than the shop's item count are padded (with locked entries) to the length
// of a new record's arrays, so no reader indexes past their end.
void RepairFlags(std::vector<bool>& flags) {
  if (flags.size() < static_cast<std::size_t>(DataGame::MaxTheme())) flags.resize(DataGame::FLAG_COUNT, false);
  flags[0] = true;
}

int ValidItem(int index) { return index >= 0 && index < DataGame::MaxTheme() ? index : 0; }

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

}  // namespace

namespace {

// A 64-bit digest (FNV-1a) of every field of the record, so that a frame in which nothing in the
// record changed skips rendering it.
struct FieldDigest {
  std::uint64_t value = 14695981039346656037ull;

  void Mix(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void operator()(std::string_view, const T& field, FieldRule = FieldRule::Plain) {
    Mix(&field, sizeof field);
  }
  void operator()(std::string_view, const std::vector<bool>& flags, FieldRule = FieldRule::Plain) {
    const std::size_t count = flags.size();
    Mix(&count, sizeof count);
    for (bool flag : flags) {
      const unsigned char byte = flag ? 1 : 0;
      Mix(&byte, 1);
    }
  }
  void Group(std::string_view, const GameConfig& config) { VisitConfigFields(config, *this); }
};

std::uint64_t DigestOf(const DataGame& data) {
  FieldDigest digest;
  VisitRecordFields(data, digest);
  return digest.value;
}

}  // namespace

Preference* Preference::Instance() {
  if (Preference* found = engine::Context::Find<Preference>()) return found;
  Preference& made = engine::Context::Get<Preference>();
  if (_stopFromStart) made.StopSaves(_stopFromStart->why, _stopFromStart->playerLine);
  made.LoadData();  // held before it loads, as a nested Instance() finds it
  return &made;
}

bool Preference::HasInstance() { return engine::Context::Find<Preference>() != nullptr; }

void Preference::DropInstance() {
  engine::Context::Drop<Preference>();
  _stopFromStart.reset();
}

std::string Preference::BackupKey(int index) const { return KeptAside::Key(DATA, index); }

void Preference::LoadData() {
  _checkedDigest.reset();
  auto& store = engine::SettingsStore::Instance();
  engine::StoredValue found = store.Read(DATA);
  if (found.status == engine::ReadStatus::Unreadable) {
    // Not a first start: a record is there that this run cannot see, so it plays on a new one and
    // leaves the stored one alone.
    _isLoad = true;
    StopSaves("the stored record cannot be read; it is kept as it is");
    return;
  }
  if (found.status == engine::ReadStatus::Absent) {
    _isLoad = true;
    SaveData();
    return;
  }
  std::optional<std::string> stored = std::move(found.text);
  auto result = DataGameXml::Read(*stored);
  bool kept = true;
  if (!result.record) {
    kept = KeepUnreadable(*stored, result.error + "; starting a new record");
    DataGame = ::DataGame();
  } else {
    if (!result.badValues.empty())
      kept = KeepUnreadable(*stored, "unreadable values in " + Joined(result.badValues) + " keep their defaults");
    // What a newer version wrote and this one does not know is not carried through its saves: the
    // whole text is kept aside first, so an older copy run after a newer one loses nothing.
    if (kept && !result.unknown.empty())
      kept = KeepUnreadable(*stored, "fields this version does not know (" + Joined(result.unknown) + ")");
    DataGame = std::move(*result.record);
  }
  FixData();
  _isLoad = true;
  _savedText = *stored;
  // The stored text is the only copy of what could not be read: it is not written over before it
  // is kept aside.
  if (!kept) {
    _unkept.emplace(*stored, result.record ? "unreadable values" : result.error);
    _saveProblem = CANNOT_SAVE;
    engine::Debug::LogError("saved record: '" + DATA + "' is not written over until its text is kept aside");
    _retryAt = engine::Time::unscaledTimeAsDouble() + RETRY_SECONDS;
  }
}

bool Preference::KeepPendingBackup() {
  if (!_unkept) return true;
  if (engine::Time::unscaledTimeAsDouble() < _retryAt) return false;
  _retryAt = engine::Time::unscaledTimeAsDouble() + RETRY_SECONDS;
  if (!KeepUnreadable(_unkept->first, _unkept->second)) return false;
  _unkept.reset();
  if (!_savesStopped) _saveProblem.clear();
  return true;
}

std::string Preference::SaveProblem() const {
  if (!_saveProblem.empty()) return _saveProblem;
  const engine::GuardedStore* store = engine::GuardedStore::Installed();
  switch (store ? store->problem() : engine::GuardedStore::Problem::None) {
    case engine::GuardedStore::Problem::None: return {};
    case engine::GuardedStore::Problem::NotOwner: return ANOTHER_COPY_PLAYING;
    case engine::GuardedStore::Problem::MovedOn: return ANOTHER_COPY_SAVED;
    case engine::GuardedStore::Problem::Failing: return CANNOT_SAVE;
  }
  return {};
}

void Preference::FixData() {
  RepairFlags(DataGame.TubeStatus);
  RepairFlags(DataGame.ThemeStatus);
  DataGame.DefaultTube = ValidItem(DataGame.DefaultTube);
  DataGame.DefaultTheme = ValidItem(DataGame.DefaultTheme);
}

void Preference::SaveData() {
  if (!_isLoad || _savesStopped || (_unkept && !KeepPendingBackup())) return;
  Write(DataGameXml::Write(DataGame));
}

void Preference::SaveIfChanged() {
  if (!_isLoad || _savesStopped || (_unkept && !KeepPendingBackup())) return;
  // After a failed write the store is tried again once a second, not at every frame.
  if (_failedWrites > 0 && engine::Time::unscaledTimeAsDouble() < _retryAt) return;
  const std::uint64_t digest = DigestOf(DataGame);
  if (_failedWrites == 0 && _checkedDigest == digest) return;
  DataGameXml::WriteTo(DataGame, _renderBuffer);
  if (_renderBuffer != _savedText) Write(_renderBuffer);
  if (_failedWrites == 0 && !_savesStopped) _checkedDigest = digest;
}

void Preference::Write(const std::string& text) {
  auto& store = engine::SettingsStore::Instance();
  // Another copy of the game that wrote the record since this one read or wrote it holds newer
  // progress: writing over it would take the record back. (A record that is gone is written again.)
  auto stored = store.GetString(DATA);
  if (stored && *stored != _savedText) {
    StopSaves("the stored record was changed by another copy of the game", ANOTHER_COPY_SAVED);
    return;
  }
  if (store.SetString(DATA, text)) {  // (the store logs a write that succeeds again)
    _failedWrites = 0;
    _savedText = text;
    _checkedDigest.reset();  // whoever wrote, the next check renders once
    if (!_savesStopped) _saveProblem.clear();
    return;
  }
  // A store that another copy owns now, or whose values another copy moved on, writes nothing more.
  if (engine::GuardedStore* guarded = engine::GuardedStore::Installed(); guarded && !guarded->owned()) {
    StopSaves(guarded->why(),
              guarded->problem() == engine::GuardedStore::Problem::MovedOn ? ANOTHER_COPY_SAVED : ANOTHER_COPY_PLAYING);
    return;
  }
  if (_failedWrites++ == 0)
    engine::Debug::LogWarning("saved record: could not write '" + DATA +
                              "'; the previous copy stays, and the save is tried again");
  // A store that keeps refusing (full storage, a disk gone read-only) is worth telling the player.
  if (_failedWrites >= FAILURES_TOLD && _saveProblem.empty()) _saveProblem = CANNOT_SAVE;
  _retryAt = engine::Time::unscaledTimeAsDouble() + RETRY_SECONDS;
}

void Preference::StopSaves(const std::string& why, const std::string& playerLine) {
  if (_savesStopped) return;
  _savesStopped = true;
  _saveProblem = playerLine;
  engine::Debug::LogError("saved record: " + why + "; progress is not saved in this run");
}

void Preference::StopSavesFromStart(const std::string& why, const std::string& playerLine) {
  _stopFromStart = std::make_unique<StopReason>(StopReason{why, playerLine});
  if (Preference* live = engine::Context::Find<Preference>()) live->StopSaves(why, playerLine);
}

bool Preference::KeepUnreadable(const std::string& text, const std::string& why) {
  const std::string message = "saved record '" + DATA + "': " + why;
  const KeptAside kept = KeptAside::Keep(DATA, MAX_BACKUPS, text);
  if (kept.already) {
    engine::Debug::LogWarning(message + "; the stored text is already kept under '" + kept.key + "'");
  } else if (!kept.key.empty()) {
    engine::Debug::LogWarning(
        message + "; the stored text is kept under '" + kept.key + "'" +
        (kept.dropped ? " (the oldest of " + std::to_string(MAX_BACKUPS) + " backups was dropped)" : std::string()));
  } else {
    engine::Debug::LogError(message + "; could not keep the stored text aside");
  }
  return !kept.key.empty();
}
