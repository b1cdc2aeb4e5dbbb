/*
 * Tracks how well the board on the stage is being played and decides which board that is.
 * StartDaily, StartReplay and StartShared each set their own mark, clear the other two and call
 * LayOut. LayOut runs the controller's StartGame, which calls back into SideLevel for the board
 * and LevelLaidOut to reset the tallies and start the search. Update collects the search's answer,
 * and Won waits a little for it before judging the stars and storing the result.
 */
#include "game/core/PlayProgress.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boardcode/BoardCode.h"
#include "game/boardcode/SharedBoard.h"
#include "game/core/DailyBoard.h"
#include "game/core/LevelController.h"
#include "game/core/PlayController.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/Stars.h"
#include "game/state/Preference.h"
#include "game/ui/BoardNotice.h"

namespace {

PlayerProgress& Progress() { return ProgressStore::Instance()->PlayerProgress; }
DataGame& Data() { return Preference::Instance()->DataGame; }

constexpr int kNumberFont = 100, kDailyFont = 84;

}  // namespace

SearchRunner& PlayProgress::Runner() {
  // Created on demand, so a board can be laid out before Start has run.
  if (!_runner) _runner = std::make_unique<SearchRunner>();
  return *_runner;
}

void PlayProgress::Start() {
  Runner();
  if (ButtonDaily) {
    engine::Ref<PlayProgress> self(this);
    ButtonDaily->onClick().AddListener([self] {
      if (self) self->OnDailyButton();
    });
  }
  ShowDailyButton();
}

void PlayProgress::Update() {
  // Tests _runner itself, since Runner() would create one just to find it idle.
  if (_runner && _runner->Busy()) TakeAnswer();
}

void PlayProgress::TakeAnswer() {
  // Without an answer _fewest keeps its value, which stays empty after a new layout until the
  // search reports.
  if (std::optional<BoardAnalysis> answer = Runner().Poll()) _fewest = answer->fewestPours;
}

void PlayProgress::Await(double seconds) {
  if (!Runner().Busy()) return;
  // When the time runs out, TakeAnswer finds nothing and the caller goes on without a fewest
  // count.
  Runner().Await(seconds);
  TakeAnswer();
}

void PlayProgress::OnApplicationPause(bool) { ProgressStore::Instance()->Save(); }
void PlayProgress::OnApplicationQuit() { ProgressStore::Instance()->Save(); }

// Away from the current level the button leads back to it; on it, the calendar opens first.
void PlayProgress::OnDailyButton() {
  if (SideActive()) {
    EndSide();
    return;
  }
  GameEvents::Raise(DialogRequested{DialogId::Daily});
}

void PlayProgress::StartDaily() {
  if (!PlayController || PlayController->IsPour) return;
  const CalendarDate today = CalendarDate::Today();
  const int band = DailyBoard::BandOf(Data().CurrentLevel);
  // Starting again on the same day in the same band reuses the board; a new date or band, or
  // coming from another board, fetches it afresh. The comparison needs the old values, so they are
  // replaced only afterwards.
  if (!_daily || !(_dailyDate == today) || band != _dailyBand) _dailyLevel = DailyBoard::For(today, band).level;
  _dailyDate = today;
  _dailyBand = band;
  _replay.reset();
  _shared.reset();
  _daily = true;
  LayOut();
}

void PlayProgress::EndDaily() {
  // Leaves a replay or a shared board on the stage.
  if (_daily) EndSide();
}

void PlayProgress::StartReplay(int level) {
  if (!PlayController || PlayController->IsPour || !PlayController->LevelController) return;
  // Kept as a copy, because SideLevel hands out a pointer to it while the replay lasts.
  _replayLevel = PlayController->LevelController->GetLevelInfo(level);
  _replay = level;
  _daily = false;
  _shared.reset();
  LayOut();
}

void PlayProgress::StartShared(const LevelInfo& level) {
  if (!PlayController || PlayController->IsPour) return;
  _shared = level;
  _daily = false;
  _replay.reset();
  LayOut();
}

void PlayProgress::EndSide() {
  // Refused while IsPour is set, as are the three ways of starting a side board.
  if (!SideActive() || !PlayController || PlayController->IsPour) return;
  // With all three marks cleared, SideLevel has no board to offer and StartGame falls back to the
  // current level.
  _daily = false;
  _replay.reset();
  _shared.reset();
  LayOut();
}

void PlayProgress::LayOut() {
  // Callers check PlayController and set the marks beforehand, as StartGame reads them through
  // SideLevel. The button's caption depends on the marks too.
  PlayController->StartGame();
  ShowDailyButton();
}

const LevelInfo* PlayProgress::SideLevel() {
  // A code that fails to open is reported, and the choice below goes on with the marks as they
  // were.
  if (std::optional<std::string> code = SharedBoard::Take()) {
    BoardCode::Result opened = BoardCode::Open(*code);
    if (opened.level)
      _shared = std::move(opened.level);
    else
      ShowProblem(opened.problem);
  }
  // The pointers lead into this object's own members and hold only until the next change of board;
  // StartGame copies the level at once.
  if (_daily) return &_dailyLevel;
  if (_replay) return &_replayLevel;
  if (_shared) return &*_shared;
  return nullptr;
}

bool PlayProgress::OpenCode(const std::string& code) {
  BoardCode::Result opened = BoardCode::Open(code);
  // A code that does not open leaves the board on the stage untouched.
  if (!opened.level) {
    ShowProblem(opened.problem);
    return false;
  }
  StartShared(*opened.level);
  return true;
}

void PlayProgress::ShowProblem(BoardCode::Problem problem) {
  engine::Debug::LogWarning(std::string("board code not opened: ") + BoardCode::ProblemKey(problem));
  if (BoardNotice) BoardNotice->Show(BoardCode::ProblemKey(problem));
}

// Tests whether a replay is set, not its number, so replaying level 0 works.
int PlayProgress::ShownLevel() const { return _replay ? *_replay : Data().CurrentLevel; }

void PlayProgress::LevelLaidOut(int level, const LevelInfo& info) {
  _helped = false;
  // Cleared before the new search starts, so a win is not judged by the previous board's count.
  _fewest.reset();
  _lastWin.reset();
  _laidOut = info;
  BoardView view;
  // Stops at the shorter of the two: NumBottle 9 with 7 entries gives the search 7 bottles.
  for (int i = 0; i < info.NumBottle && i < static_cast<int>(info.ColorsData.size()); ++i) {
    view.slots.push_back(i);
    view.bottles.push_back(info.ColorsData[static_cast<std::size_t>(i)]);
  }
  Runner().Start(std::move(view));
  ShowLabel(_replay ? *_replay : level);
}

// Changes the count in memory only; the next Save, at a hint, a win, a pause or on quitting,
// stores it.
void PlayProgress::Poured() { ++Progress().Pours; }

void PlayProgress::Helped(bool hint) {
  _helped = true;
  // The extra bottle only marks the board as helped, whereas a hint is also counted and saved at
  // once.
  if (!hint) return;
  ++Progress().Hints;
  ProgressStore::Instance()->Save();
}

const PlayProgress::Win& PlayProgress::Won() {
  // Has to come before _fewest is read: a search that ends within the wait still counts towards
  // the stars.
  Await(WIN_WAIT_SECONDS);
  Win win;
  // The pours of this layout, undone ones included, as the board counts them.
  win.pours = PlayController ? PlayController->Board().PoursMade() : 0;
  win.fewest = _fewest;
  win.stars = Stars::For(win.pours, _fewest, _helped);
  win.daily = _daily;
  PlayerProgress& progress = Progress();
  if (_daily) {
    // Uses the date the board was laid out for, so one started before midnight and won after it
    // counts for the earlier day.
    progress.RecordDailyWin(_dailyDate);
  } else if (!_shared) {
    const int level = ShownLevel();
    // Read before RecordWin can replace it: with a best of 20 and a win in 18, previousBest is 20.
    if (auto best = progress.Best.find(level); best != progress.Best.end()) win.previousBest = best->second;
    progress.RecordWin(level, win.stars, win.pours);
    // A replay updates its level's record above but does not add to the number of wins.
    if (!_replay) ++progress.Wins;
  }
  // Runs for a shared board too, whose pours were counted although its win is not recorded.
  ProgressStore::Instance()->Save();
  _lastWin = win;
  return *_lastWin;
}

std::string PlayProgress::LevelTag(int level) {
  if (level < 0 || level > LevelController::LAST_FILE_LEVEL || !Preference::Instance()->DataGame.GameConfig.ArdelLevel)
    return {};
  // File names count from 1, so level 0 reads Lv_1.
  std::optional<std::string> text = engine::Resources::LoadText("Levels/Lv_" + std::to_string(level + 1));
  if (!text) return {};
  // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
  // test and ends in an empty tag.
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!json.is_object()) return {};
  auto difficulty = json.find("difficulty");
  if (difficulty == json.end() || !difficulty->is_object()) return {};
  auto tag = difficulty->find("tag");
  return tag != difficulty->end() && tag->is_string() ? tag->get<std::string>() : std::string();
}

// The number under "LEVEL" (under "REPLAY" while a won level is played again) with a hard level's
// tag below it, or the daily board's date, or "SHARED BOARD".
void PlayProgress::ShowLabel(int level) {
  const bool worded = _daily || _shared;
  if (TextCaption) {
    TextCaption->gameObject()->SetActive(!worded);
    if (auto* caption = TextCaption->gameObject()->GetComponent<LocalizedText>()) {
      caption->Key = _replay ? "play.replay" : "play.level";
      caption->Refresh();
    }
  }
  if (TextLevel) ShowWordedLabel(level);
  // A daily or shared board gets no tag, which also hides a badge left over from a hard level.
  const std::string tag = worded ? std::string() : LevelTag(level);
  const bool shown = tag == "hard" || tag == "very hard";
  if (TagBadge) TagBadge->SetActive(shown);
  if (shown) LocalizedText::Show(TextTag, tag == "hard" ? "play.hard" : "play.veryhard");
}

// The daily board's label follows the language (its date too), as does a shared board's; a
// level's number does not, so the label's LocalizedText only runs while one of those is out.
void PlayProgress::ShowWordedLabel(int level) {
  auto* localized = TextLevel->gameObject()->GetComponent<LocalizedText>();
  if (!_daily && !_shared) {
    // Left enabled, it could write its own text over the number when the language changes.
    if (localized) localized->SetEnabled(false);
    TextLevel->SetFontSize(kNumberFont);
    TextLevel->SetText(std::to_string(level + 1));
    return;
  }
  // Added at most once; later boards reuse the component and change only its key and format.
  if (!localized) {
    localized = TextLevel->gameObject()->AddComponent<LocalizedText>();
    localized->BaseFontSize = kDailyFont;
  }
  localized->Key = _daily ? "play.dailylevel" : "play.sharedlevel";
  const CalendarDate date = _dailyDate;
  // The title is in capitals: so is its date's month ("DÉFI DU 8 DÉC.").
  localized->Format = [date](const std::string& text) { return Fill(text, {{"date", date.ShortTitle()}}); };
  localized->SetEnabled(true);
  localized->Refresh();
}

void PlayProgress::ShowDailyButton() { LocalizedText::Show(TextDaily, SideActive() ? "play.levels" : "play.daily"); }
