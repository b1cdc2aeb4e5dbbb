// Any stored text loads as a record every reader can use, and a record that reads back is written
// and read again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/state/DataGameXml.h"
#include "game/state/Preference.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The first tube and first theme must be unlocked, and both defaults must lie from 0 up to but not
// including MaxTheme().
bool Usable(const DataGame& d) {
  return d.TubeStatus.size() >= 6 && d.ThemeStatus.size() >= 6 && d.TubeStatus[0] && d.ThemeStatus[0] &&
         d.DefaultTube >= 0 && d.DefaultTube < DataGame::MaxTheme() && d.DefaultTheme >= 0 &&
         d.DefaultTheme < DataGame::MaxTheme();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A static initialiser runs once per process, so the silent log sink is installed on the first
  // input only.
  static const bool quiet = [] {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);

  auto result = DataGameXml::Read(text);
  if (result.record) {
    std::string written = DataGameXml::Write(*result.record);
    auto again = DataGameXml::Read(written);
    Check(again.record && again.badValues.empty());
    // Compares with the first written text, not the input, which may spell the same record
    // differently.
    Check(DataGameXml::Write(*again.record) == written);
  } else {
    Check(!result.error.empty());
  }

  engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
  engine::SettingsStore::Instance().SetString(Preference::RECORD_KEY, text);
  // Drops the instance loaded for an earlier input, so that the next Instance() call has to load
  // the text just stored.
  Preference::DropInstance();
  Check(Usable(Preference::Instance()->DataGame));
  // A text that was refused, or read with bad values, must survive unchanged under the backup key.
  if (!result.record || !result.badValues.empty())
    Check(engine::SettingsStore::Instance().GetString("tindaloquorvex_backup") == text);
  return 0;
}
