// The browser's settings store: each key is an entry of the page's store, named exactly as the key
// (the game has its origin to itself): IndexedDB, read whole before the game starts and written
// durably at the end of each frame, with localStorage read for values older versions left there
// (and used alone where the page has no IndexedDB). Storage can be missing (private mode, a page
// with storage switched off) or full (quota exceeded): a read then finds nothing, a write reports
// false and keeps the old value; the first failure is logged once, and the game plays on with the
// record it holds in memory. A tab that no longer owns the record (another tab took it over) is
// told so before it writes.
#pragma once

#include <string>

#include "engine/platform/store/SettingsStore.h"

namespace engine {

class WebSettingsStore final : public SettingsStore {
 public:
  std::optional<std::string> GetString(std::string_view key) override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override;
  // navigator.storage.persist(), once a page; the browser answers when and how it likes.
  void AskToKeep() override;
  bool StillOwned(std::string& why) override;

 private:
  void ReportOnce(const std::string& why);
  bool _reported = false;
  bool _askedToKeep = false;
};

}  // namespace engine
