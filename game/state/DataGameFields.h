// Every field of the saved record, once, in the record's order: the XML writer, the XML reader
// and the driver's `state` all walk this list, so a new field is one line here (plus its default
// in DataGame). A visitor takes (name, field) for a value, (name, field, FieldRule) for a value
// with a rule of its own, and Group(name, config) for the nested remote settings.
#pragma once

#include "game/state/DataGame.h"
#include "game/state/GameConfig.h"

// How a field's stored text is checked beyond its type.
// Count: 0 to DataGame::MAX_COUNT (coins, undos, wins), so additions never wrap.
enum class FieldRule { Plain, Level, Count };

// `Config` is GameConfig or const GameConfig.
template <class Config, class Visitor>
void VisitConfigFields(Config& c, Visitor& v) {
  v("TimeCanWatchAds", c.TimeCanWatchAds);
  v("ShowAdResumeGame", c.ShowAdResumeGame);
  v("ArdelLevel", c.ArdelLevel);
}

// `Data` is DataGame or const DataGame.
template <class Data, class Visitor>
void VisitRecordFields(Data& d, Visitor& v) {
  v("IsMusic", d.IsMusic);
  v("IsSound", d.IsSound);
  v("IsVibrate", d.IsVibrate);
  v("NoAds", d.NoAds);
  v("CurrentLevel", d.CurrentLevel, FieldRule::Level);
  v("NumUndo", d.NumUndo, FieldRule::Count);
  v("TubeStatus", d.TubeStatus);
  v("ThemeStatus", d.ThemeStatus);
  v("DefaultTube", d.DefaultTube);
  v("DefaultTheme", d.DefaultTheme);
  v("Coin", d.Coin, FieldRule::Count);
  v.Group("GameConfig", d.GameConfig);
  v("WinCount", d.WinCount, FieldRule::Count);
}
