/*
 * Follows a board from layout to win and keeps what the player earns. LevelLaidOut clears the
 * per-board state and gives the board to the SearchRunner, Update collects its answer, Poured and
 * Helped note what the player does, and Won turns all of it into stars and a saved record. The
 * _daily flag, switched by one button, decides which record a win goes to and what the labels say.
 */
#include "game/progress/PlayProgress.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LevelController.h"
#include "game/core/PlayController.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/DailyBoard.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/Stars.h"
#include "game/state/Preference.h"

namespace {

PlayerProgress& Progress() { return ProgressStore::Instance()->PlayerProgress; }

constexpr int kNumberFont = 100, kDailyFont = 84;

}  // namespace

// Made on first use, so LevelLaidOut may come before Start.
SearchRunner& PlayProgress::Runner() {
  if (!_runner) _runner = std::make_unique<SearchRunner>();
  return *_runner;
}

void PlayProgress::Start() {
  Runner();
  if (ButtonDaily) {
    engine::Ref<PlayProgress> self(this);
    ButtonDaily->onClick().AddListener([self] {
      if (!self) return;
      if (self->_daily)
        self->EndDaily();
      else
        self->StartDaily();
    });
  }
  ShowDailyButton();
}

void PlayProgress::Update() {
  if (_runner && _runner->Busy()) TakeAnswer();
}

void PlayProgress::TakeAnswer() {
  // An empty poll leaves _fewest as it was.
  if (std::optional<BoardAnalysis> answer = Runner().Poll()) _fewest = answer->fewestPours;
}

void PlayProgress::Await(double seconds) {
  if (!Runner().Busy()) return;
  Runner().Await(seconds);
  // Taken here rather than at the next Update, so that Won can use the answer straight away.
  TakeAnswer();
}

void PlayProgress::OnApplicationPause(bool) { ProgressStore::Instance()->Save(); }
void PlayProgress::OnApplicationQuit() { ProgressStore::Instance()->Save(); }

void PlayProgress::StartDaily() {
  if (!PlayController || PlayController->IsPour) return;
  const CalendarDate today = CalendarDate::Today();
  // Restarting the same day's board while it is out reuses its level; a new date, or a return from
  // the levels, works it out again.
  if (!_daily || !(_dailyDate == today)) _dailyLevel = DailyBoard::For(today).level;
  _dailyDate = today;
  // Set before StartGame, since a LevelLaidOut call made from there reads it through ShowLabel.
  _daily = true;
  PlayController->StartGame();
  ShowDailyButton();
}

void PlayProgress::EndDaily() {
  if (!_daily || !PlayController || PlayController->IsPour) return;
  _daily = false;
  PlayController->StartGame();
  ShowDailyButton();
}

void PlayProgress::LevelLaidOut(int level, const LevelInfo& info) {
  _pours = 0;
  _helped = false;
  _fewest.reset();
  _lastWin.reset();
  BoardView view;
  // Bounded by both counts, so a NumBottle of 5 with 4 colour entries gives slots 0 to 3 and reads
  // nothing past the end.
  for (int i = 0; i < info.NumBottle && i < static_cast<int>(info.ColorsData.size()); ++i) {
    view.slots.push_back(i);
    view.bottles.push_back(info.ColorsData[static_cast<std::size_t>(i)]);
  }
  Runner().Start(std::move(view));
  ShowLabel(level);
}

void PlayProgress::Poured() {
  ++_pours;
  // The lifetime total only changes in memory here; _pours starts again with each board.
  ++Progress().Pours;
}

// Help of either kind counts in the star rating, but only a hint raises the stored counter.
void PlayProgress::Helped(bool hint) {
  _helped = true;
  if (!hint) return;
  ++Progress().Hints;
  ProgressStore::Instance()->Save();
}

const PlayProgress::Win& PlayProgress::Won() {
  // Waits before _fewest is read; it may still be empty afterwards, and the stars are then worked
  // out without it.
  Await(WIN_WAIT_SECONDS);
  Win win;
  win.pours = _pours;
  win.fewest = _fewest;
  win.stars = Stars::For(_pours, _fewest, _helped);
  win.daily = _daily;
  PlayerProgress& progress = Progress();
  if (_daily) {
    // Uses the date the board was started for, so one begun before midnight and won after it
    // counts for the earlier day. Neither stars nor Wins change for a daily win.
    progress.RecordDailyWin(_dailyDate);
  } else {
    // CurrentLevel must still be the level just won when this runs.
    progress.RecordWin(Preference::Instance()->DataGame.CurrentLevel, win.stars, win.pours);
    ++progress.Wins;
  }
  ProgressStore::Instance()->Save();
  _lastWin = win;
  // The reference lasts until LevelLaidOut clears _lastWin, and the next Won overwrites what it
  // refers to.
  return *_lastWin;
}

std::string PlayProgress::LevelTag(int level) {
  if (level < 0 || level > LevelController::LAST_FILE_LEVEL || !Preference::Instance()->DataGame.GameConfig.ArdelLevel)
    return {};
  // Level indexes start at 0 and file names at 1, so level 0 reads Lv_1.
  std::optional<std::string> text = engine::Resources::LoadText("Levels/Lv_" + std::to_string(level + 1));
  if (!text) return {};
  // With exceptions turned off, malformed text gives a discarded value, which the is_object test
  // below turns into an empty tag.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) return {};
  auto difficulty = json.find("difficulty");
  if (difficulty == json.end() || !difficulty->is_object()) return {};
  auto tag = difficulty->find("tag");
  return tag != difficulty->end() && tag->is_string() ? tag->get<std::string>() : std::string();
}

// The number under "LEVEL" with a hard level's tag below it, or the daily board's date.
void PlayProgress::ShowLabel(int level) {
  if (TextCaption) TextCaption->gameObject()->SetActive(!_daily);
  if (TextLevel) ShowDailyLabel(level);
  const std::string tag = _daily ? std::string() : LevelTag(level);
  const bool shown = tag == "hard" || tag == "very hard";
  if (TagBadge) TagBadge->SetActive(shown);
  if (shown) LocalizedText::Show(TextTag, tag == "hard" ? "play.hard" : "play.veryhard");
}

// The daily board's label follows the language (its date too); a level's number does not, so the
// label's LocalizedText only runs while the daily board is out.
void PlayProgress::ShowDailyLabel(int level) {
  auto* localized = TextLevel->gameObject()->GetComponent<LocalizedText>();
  if (!_daily) {
    // Turned off so that a language change does not replace the number.
    if (localized) localized->SetEnabled(false);
    TextLevel->SetFontSize(kNumberFont);
    TextLevel->SetText(std::to_string(level + 1));
    return;
  }
  if (!localized) {
    localized = TextLevel->gameObject()->AddComponent<LocalizedText>();
    localized->Key = "play.dailylevel";
    localized->BaseFontSize = kDailyFont;
  }
  // Copied so that the formatter holds no pointer to this object.
  const CalendarDate date = _dailyDate;
  // The title is in capitals: so is its date's month ("DÉFI DU 8 DÉC.").
  localized->Format = [date](const std::string& text) { return Fill(text, {{"date", date.ShortTitle()}}); };
  localized->SetEnabled(true);
  // The component may already have been enabled with an earlier date, so the text is redrawn
  // explicitly.
  localized->Refresh();
}

// The button names the mode it leads to, not the one being played.
void PlayProgress::ShowDailyButton() { LocalizedText::Show(TextDaily, _daily ? "play.levels" : "play.daily"); }
