#include "game/driver/GameDriver.h"

#include <map>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/headless/Driver.h"
#include "engine/platform/services/Haptics.h"
#include "engine/platform/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/aids/BoardAnalyst.h"
#include "game/aids/HintController.h"
#include "game/aids/MovesWatcher.h"
#include "game/app/GameController.h"
#include "game/app/ScreenManager.h"
#include "game/boardcode/BoardCode.h"
#include "game/core/Bottle.h"
#include "game/core/LevelController.h"
#include "game/core/PlayController.h"
#include "game/core/PlayProgress.h"
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogTable.h"
#include "game/driver/LiquidJson.h"
#include "game/driver/ProductDriver.h"
#include "game/driver/ServicesDriver.h"
#include "game/progress/ProgressStore.h"
#include "game/services/AudioController.h"
#include "game/services/MusicPlayer.h"
#include "game/services/PourSound.h"
#include "game/state/DataGameFields.h"
#include "game/state/MotionSetting.h"
#include "game/state/Preference.h"
#include "game/state/SymbolsSetting.h"

namespace {

engine::Json FlagsJson(const std::vector<bool>& flags) {
  engine::Json out = engine::Json::array();
  for (bool flag : flags) out.push_back(flag);
  return out;
}

// One member a field, by its name, in the record's order.
struct JsonFields {
  engine::Json& out;

  template <class T>
  void operator()(std::string_view name, const T& value, FieldRule = FieldRule::Plain) {
    out[std::string(name)] = value;
  }
  void operator()(std::string_view name, const std::vector<bool>& value, FieldRule = FieldRule::Plain) {
    out[std::string(name)] = FlagsJson(value);
  }
  void Group(std::string_view name, const GameConfig& config) {
    engine::Json inner = engine::Json::object();
    JsonFields fields{inner};
    VisitConfigFields(config, fields);
    out[std::string(name)] = std::move(inner);
  }
};

// Every field of the live record by its name, in declaration order.
engine::Json RecordJson(const DataGame& d) {
  engine::Json out = engine::Json::object();
  JsonFields fields{out};
  VisitRecordFields(d, fields);
  return out;
}

// The play stage's controller while the "Play" scene is loaded.
PlayController* Play() {
  if (!GameController::ScreenManager) return nullptr;
  return GameController::ScreenManager->PlayController.get();
}

engine::Json SlotsJson(const std::array<int, 4>& slots) {
  engine::Json out = engine::Json::array();
  for (int id : slots) out.push_back(id);
  return out;
}

// The board as the model holds it, with each view's flags and drawn liquid.
engine::Json BottlesJson(const PlayController& play) {
  engine::Json out = engine::Json::array();
  const board::Board& model = play.Board();
  for (std::size_t i = 0; i < play.Bottles.size(); ++i) {
    const Bottle* b = play.Bottles[i];
    const int index = static_cast<int>(i);
    const bool shown = model.IsShown(index);
    const board::Units units = model.Has(index) ? model.At(index) : board::Units{};
    out.push_back({{"i", i},
                   {"shown", shown},
                   {"ids", SlotsJson(units.slots())},
                   {"focus", b->IsFocus},
                   {"move", b->IsMove},
                   {"pour", b->IsPour},
                   {"done", units.IsComplete()}});
    if (shown) out.back()["liquid"] = LiquidJson(*b);
  }
  return out;
}

int CurrentIndex(const PlayController& play) {
  for (std::size_t i = 0; i < play.Bottles.size(); ++i)
    if (play.Bottles[i] == play.CurrentBottle) return static_cast<int>(i);
  return -1;
}

template <class T>
bool Shown(const engine::Ref<T>& dialog) {
  return dialog && dialog->gameObject()->activeInHierarchy();
}

// Whether each dialog of the dialog table is shown; asking never creates one. The victory popup,
// which the play stage owns, follows the shop, as the state has always listed it.
engine::Json DialogsJson() {
  PlayController* play = Play();
  const bool win =
      play && play->UiPlay && play->UiPlay->WinPopup && play->UiPlay->WinPopup->gameObject()->activeInHierarchy();
  const ::DialogManager* dialogs = GameController::DialogManager;
  engine::Json shown = engine::Json::object();
  VisitDialogs([&](DialogId id, const char* name, auto, auto) {
    const Popup* dialog = dialogs ? dialogs->Made(id) : nullptr;
    shown[name] = dialog && dialog->gameObject()->activeInHierarchy();
    if (std::string_view(name) == "DialogShop") shown["WinPopup"] = win;
  });
  return shown;
}

// The music channel: whether it is asked to play and at what volume (the fade shows here).
engine::Json MusicJson() {
  auto* music = engine::FindObjectOfType<MusicPlayer>();
  engine::AudioPlayer* player = music && music->Music ? music->Music->AudioSource() : nullptr;
  if (!player) return nullptr;
  return {{"playing", player->started()}, {"volume", player->volume()}};
}

// The pour's loop as its channel plays it: whether the loop is asked to sound (also without a
// device) and the playback rate the channel was given.
engine::Json PourSoundJson() {
  auto* sound = engine::FindObjectOfType<PourSound>();
  if (!sound) return nullptr;
  const engine::AudioPlayer* player = sound->gameObject()->GetComponent<engine::AudioPlayer>();
  if (!player) return {{"playing", false}, {"pitch", sound->pitch()}};
  return {{"playing", sound->playing() && player->started()}, {"pitch", player->pitch()}};
}

engine::Json PourJson(const std::optional<AidPour>& pour) {
  return pour ? engine::Json{{"from", pour->from}, {"to", pour->to}} : engine::Json(nullptr);
}

engine::Json AidsJson() {
  auto* hint = engine::FindObjectOfType<HintController>();
  auto* watcher = engine::FindObjectOfType<MovesWatcher>();
  return {{"hint", hint ? PourJson(hint->Shown()) : engine::Json(nullptr)},
          {"noMoves", watcher && watcher->Shown()},
          {"symbols", SymbolsSetting::On()},
          {"reducedMotion", MotionSetting::Reduced()}};
}

// `hint`: the button pressed, then frames run (the search awaited before each) until its answer is
// on screen or known to be none; at most a minute of game time.
engine::DriverReply HintCommand(engine::Driver& driver) {
  engine::Json answer = engine::Json::parse(driver.Execute("tap ButtonHint"), nullptr, false);
  if (answer.is_discarded() || !answer.value("ok", false))
    return engine::DriverReply::Error(answer.is_object() ? answer.value("error", "hint: tap failed")
                                                         : "hint: tap failed");
  auto* hint = engine::FindObjectOfType<HintController>();
  auto* analyst = engine::FindObjectOfType<BoardAnalyst>();
  if (!hint || !analyst) return engine::DriverReply::Error("hint: the play screen is not shown");
  constexpr int kMaxFrames = 3600;
  constexpr double kSearchWaitSeconds = 10;
  for (int frame = 0; frame < kMaxFrames && hint->Waiting(); ++frame) {
    analyst->Await(kSearchWaitSeconds);
    driver.Step(1);
  }
  if (hint->Waiting()) return engine::DriverReply::Error("hint: no answer within a minute of game time");
  return engine::DriverReply::Ok({{"hint", PourJson(hint->Shown())}});
}

engine::Json LevelMapJson(const std::map<int, int>& map) {
  engine::Json out = engine::Json::object();
  for (auto [index, n] : map) out[std::to_string(index)] = n;
  return out;
}

// The player's progress as the driver shows it; the daily part is about today's board.
engine::Json ProgressJson() {
  const PlayerProgress& p = ProgressStore::Instance()->PlayerProgress;
  const CalendarDate today = CalendarDate::Today();
  return {{"stars", LevelMapJson(p.Stars)},
          {"best", LevelMapJson(p.Best)},
          {"daily",
           {{"date", today.Text()}, {"won", p.DailyWonOn(today)}, {"streak", p.Streak(today)}, {"best", p.BestStreak}}},
          {"stats", {{"wins", p.Wins}, {"threeStars", p.ThreeStarLevels()}, {"hints", p.Hints}, {"pours", p.Pours}}}};
}

engine::Json DailyJson() {
  PlayController* play = Play();
  const PlayProgress* progress = play ? play->PlayProgress : nullptr;
  const bool active = progress && progress->DailyActive();
  return {{"active", active}, {"date", (active ? progress->DailyDate() : CalendarDate::Today()).Text()}};
}

void AddPlayState(engine::Driver& driver) {
  driver.AddStateField("progress", [] { return ProgressJson(); });
  driver.AddStateField("daily", [] { return DailyJson(); });
  driver.AddStateField("boardCode", [] {
    PlayController* play = Play();
    return play && play->PlayProgress ? engine::Json(BoardCode::Write(play->PlayProgress->LaidOut()))
                                      : engine::Json(nullptr);
  });
  driver.AddStateField("replay", [] {
    PlayController* play = Play();
    std::optional<int> level = play && play->PlayProgress ? play->PlayProgress->ReplayLevel() : std::nullopt;
    return level ? engine::Json{{"level", *level + 1}} : engine::Json(nullptr);
  });
  driver.AddStateField("level", [] {
    PlayController* play = Play();
    if (!play || !play->LevelController) return engine::Json(nullptr);
    const LevelInfo& level = play->LevelController->CurrentLevel;
    return engine::Json{
        {"NumBottle", level.NumBottle}, {"NumColor", level.NumColor}, {"BlankBottle", level.BlankBottle}};
  });
  driver.AddStateField("bottles", [] {
    PlayController* play = Play();
    return play ? BottlesJson(*play) : engine::Json(nullptr);
  });
  driver.AddStateField("actions", [] {
    PlayController* play = Play();
    return play ? engine::Json(play->GameActions().size()) : engine::Json(nullptr);
  });
  driver.AddStateField("current", [] {
    PlayController* play = Play();
    return play ? engine::Json(CurrentIndex(*play)) : engine::Json(nullptr);
  });
  driver.AddStateField("dialogs", [] { return GameController::DialogManager ? DialogsJson() : engine::Json(nullptr); });
}

// `texts hide` draws every text transparent (each keeps its colour to come back to), so a
// screenshot shows what lies beneath the words; `texts show` gives them their colours again.
engine::DriverReply TextsCommand(const engine::Driver::Args& args) {
  static std::vector<std::pair<engine::Ref<engine::ui::Text>, engine::Color>> hidden;
  if (args[0] == "hide") {
    std::vector<engine::ui::Text*> texts;
    for (auto& root : engine::World::Get().roots()) root->GetComponentsInChildren<engine::ui::Text>(texts, true);
    for (engine::ui::Text* text : texts) {
      hidden.emplace_back(engine::Ref<engine::ui::Text>(text), text->color());
      text->SetAlpha(0);
    }
    return engine::DriverReply::Ok({{"texts", texts.size()}});
  }
  if (args[0] != "show")
    return engine::DriverReply::Error("texts: expected hide or show, got " + args[0].substr(0, 40));
  std::size_t shown = 0;
  for (auto& [text, color] : hidden)
    if (text) text->SetColor(color), ++shown;
  hidden.clear();
  return engine::DriverReply::Ok({{"texts", shown}});
}

}  // namespace

void RegisterGameDriver(engine::Driver& driver) {
  RegisterServicesDriver(driver);
  RegisterProductDriver(driver);
  // `bottle I` is `tap Bottles<I>`: the same finger, the same answer.
  driver.AddCommand("bottle", 1, 1, "bottle I", [&driver](const engine::Driver::Args& args) {
    auto index = engine::Driver::Number(args[0]);
    if (!index || *index < 0 || *index > 1000 || *index != static_cast<int>(*index))
      return engine::DriverReply::Error("bottle: I must be a bottle index, not " + args[0].substr(0, 40));
    engine::Json answer =
        engine::Json::parse(driver.Execute("tap Bottles" + std::to_string(static_cast<int>(*index))), nullptr, false);
    if (answer.is_discarded() || !answer.value("ok", false))
      return engine::DriverReply::Error(answer.is_object() ? answer.value("error", "bottle: tap failed")
                                                           : "bottle: tap failed");
    return engine::DriverReply::Ok({{"hit", answer["hit"]}});
  });
  AddPlayState(driver);
  driver.AddCommand("boardcode", 0, 0, "boardcode", [](const engine::Driver::Args&) {
    PlayController* play = Play();
    if (!play || !play->PlayProgress) return engine::DriverReply::Error("boardcode: the play screen is not shown");
    return engine::DriverReply::Ok({{"code", BoardCode::Write(play->PlayProgress->LaidOut())}});
  });
  driver.AddCommand("hint", 0, 0, "hint", [&driver](const engine::Driver::Args&) { return HintCommand(driver); });
  driver.AddCommand("texts", 1, 1, "texts hide|show", TextsCommand);
  driver.AddStateField("aids", [] { return AidsJson(); });
  driver.AddCommand("store", 0, 0, "store", [](const engine::Driver::Args&) {
    auto text = engine::SettingsStore::Instance().GetString(Preference::RECORD_KEY);
    return engine::DriverReply::Ok({{"text", text ? engine::Json(*text) : engine::Json(nullptr)}});
  });
  // Null until the game has first touched the record, so asking never triggers the load.
  driver.AddStateField("data", [] {
    return Preference::HasInstance() ? RecordJson(Preference::Instance()->DataGame) : engine::Json(nullptr);
  });
  // Whether the application is in the background, and what the engine keeps running: a count
  // that climbs over a long run is a leak, as is a tween or routine a destroyed object left behind.
  driver.AddStateField("engine", [] {
    return engine::Json{{"paused", engine::Application::isPaused()},
                        {"tweens", engine::TweenManager::Get().activeCount()},
                        {"routines", engine::Scheduler().RunningCount()},
                        {"objects", engine::LiveObjectCount()},
                        {"drawn", engine::Application::framesDrawn()}};
  });
  // One-shots asked for since the previous `state`, and every vibration so far.
  driver.AddStateField("audio", [] {
    engine::Json played = engine::Json::array();
    for (auto& path : engine::AudioPlayer::TakePlayedOneShots()) played.push_back(path);
    return engine::Json{{"played", std::move(played)},
                        {"vibrations", engine::Haptics::count()},
                        {"music", MusicJson()},
                        {"pour", PourSoundJson()}};
  });
}
