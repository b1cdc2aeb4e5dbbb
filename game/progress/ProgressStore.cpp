#include "game/progress/ProgressStore.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/state/KeptAside.h"

ProgressStore* ProgressStore::Instance() {
  if (ProgressStore* found = engine::Context::Find<ProgressStore>()) return found;
  ProgressStore& made = engine::Context::Get<ProgressStore>();
  made.Load();  // held before it loads, as a nested Instance() finds it
  return &made;
}

bool ProgressStore::HasInstance() { return engine::Context::Find<ProgressStore>() != nullptr; }

void ProgressStore::DropInstance() { engine::Context::Drop<ProgressStore>(); }

std::string ProgressStore::BackupKey(int index) { return KeptAside::Key(KEY, index); }

void ProgressStore::Load() {
  engine::StoredValue stored = engine::SettingsStore::Instance().Read(KEY);
  if (stored.status == engine::ReadStatus::Unreadable) {
    // The stored progress exists and this run cannot see it: it plays on without writing over it.
    _stopped = true;
    engine::Debug::LogError(std::string("progress: '") + KEY + "' cannot be read; it is kept and not written over");
    return;
  }
  if (stored.status == engine::ReadStatus::Absent) {
    _savedText = PlayerProgress.Write();  // nothing worth writing until something is earned
    return;
  }
  _savedText = stored.text;
  PlayerProgress::ReadResult result = PlayerProgress::Read(stored.text);
  if (!result.problems.empty()) {
    std::string why;
    for (const auto& problem : result.problems) why += (why.empty() ? "" : ", ") + problem;
    if (!KeepUnreadable(stored.text, why)) {
      _unkept.emplace(stored.text, why);
      _retryAt = engine::Time::unscaledTimeAsDouble() + RETRY_SECONDS;
    }
  }
  PlayerProgress = std::move(result.progress);
}

bool ProgressStore::Save() {
  if (_stopped) return false;
  if (_unkept) {
    // The only copy of what could not be read stays where it is until it is kept aside.
    if (!KeepUnreadable(_unkept->first, _unkept->second)) return false;
    _unkept.reset();
  }
  PlayerProgress.WriteTo(_renderBuffer);
  if (_renderBuffer == _savedText && !_failing) return true;
  return Write(_renderBuffer);
}

void ProgressStore::SaveIfChanged() {
  if (_stopped) return;
  if ((_failing || _unkept) && engine::Time::unscaledTimeAsDouble() < _retryAt) return;
  const std::uint64_t digest = PlayerProgress.Digest();
  if (!_failing && !_unkept && _checkedDigest == digest) return;
  if (Save()) _checkedDigest = digest;
}

// A failure is logged by the store; here it only waits for its retry.
bool ProgressStore::Write(const std::string& text) {
  if (engine::SettingsStore::Instance().SetString(KEY, text)) {
    _failing = false;
    _savedText = text;
    _checkedDigest.reset();
    return true;
  }
  _failing = true;
  _retryAt = engine::Time::unscaledTimeAsDouble() + RETRY_SECONDS;
  return false;
}

bool ProgressStore::KeepUnreadable(const std::string& text, const std::string& why) {
  const KeptAside kept = KeptAside::Keep(KEY, MAX_BACKUPS, text);
  const std::string message = std::string("progress '") + KEY + "': unreadable (" + why + ")";
  if (kept.already) return true;
  if (!kept.key.empty()) {
    engine::Debug::LogWarning(message + "; the stored text is kept under '" + kept.key + "'");
    return true;
  }
  if (!_unkept) engine::Debug::LogError(message + "; not written over until it is kept aside");
  _retryAt = engine::Time::unscaledTimeAsDouble() + RETRY_SECONDS;
  return false;
}
