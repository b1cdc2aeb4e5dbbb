#include "game/driver/GameDriver.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/headless/Driver.h"
#include "engine/platform/services/Haptics.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/driver/ServicesDriver.h"
#include "game/state/Preference.h"

namespace {

engine::Json FlagsJson(const std::vector<bool>& flags) {
  engine::Json out = engine::Json::array();
  for (bool flag : flags) out.push_back(flag);
  return out;
}

// Every field of the live record by its name, in declaration order.
engine::Json RecordJson(const DataGame& d) {
  return {{"IsMusic", d.IsMusic},
          {"IsSound", d.IsSound},
          {"IsVibrate", d.IsVibrate},
          {"NoAds", d.NoAds},
          {"CurrentLevel", d.CurrentLevel},
          {"NumUndo", d.NumUndo},
          {"TubeStatus", FlagsJson(d.TubeStatus)},
          {"ThemeStatus", FlagsJson(d.ThemeStatus)},
          {"DefaultTube", d.DefaultTube},
          {"DefaultTheme", d.DefaultTheme},
          {"Coin", d.Coin},
          {"GameConfig",
           {{"TimeCanWatchAds", d.GameConfig.TimeCanWatchAds},
            {"ShowAdResumeGame", d.GameConfig.ShowAdResumeGame},
            {"ArdelLevel", d.GameConfig.ArdelLevel}}},
          {"WinCount", d.WinCount}};
}

}  // namespace

void RegisterGameDriver(engine::Driver& driver) {
  RegisterServicesDriver(driver);
  driver.AddCommand("store", 0, 0, "store", [](const engine::Driver::Args&) {
    auto text = engine::SettingsStore::Instance().GetString(Preference::RECORD_KEY);
    return engine::DriverReply::Ok({{"text", text ? engine::Json(*text) : engine::Json(nullptr)}});
  });
  // Null until the game has first touched the record, so asking never triggers the load.
  driver.AddStateField("data", [] {
    return Preference::HasInstance() ? RecordJson(Preference::Instance()->DataGame) : engine::Json(nullptr);
  });
  // One-shots asked for since the previous `state`, and every vibration so far.
  driver.AddStateField("audio", [] {
    engine::Json played = engine::Json::array();
    for (auto& path : engine::AudioPlayer::TakePlayedOneShots()) played.push_back(path);
    return engine::Json{{"played", std::move(played)}, {"vibrations", engine::Haptics::count()}};
  });
}
