/*
 * Keeps the board model and the bottles that draw it in step while a level is played. StartGame
 * asks PlayProgress for a side board, else takes the current level, loads the model and then fills
 * the bottles from it. Taps arrive in OnClickBottle, which lifts, switches or pours and enters
 * each pour in the model, where UndoPoured finds it again. CheckGameWin puts the model to the
 * test, has PlayProgress judge the win and starts the _Victory routine. Another StartGame stops
 * that routine and clears its effects.
 */
#include "game/core/PlayController.h"

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Bottle.h"
#include "game/core/LevelController.h"
#include "game/core/PlayProgress.h"
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "game/state/Preference.h"
#include "game/ui/AutoDestroy.h"
#include "game/ui/PrefabController.h"

namespace {

constexpr float HexChannel(const char* text) {
  // Setting bit 0x20 turns a capital into a small letter, so both cases work: "f2" gives 15 * 16 +
  // 2 = 242, about 0.95. Other characters are not caught, so the text must be valid hex.
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  return static_cast<float>(digit(text[0]) * 16 + digit(text[1])) / 255.0f;
}

constexpr engine::Color ParseColor(const char* text) {
  // Offset 0 is the '#', so the pairs of digits start at 1, 3 and 5.
  return {HexChannel(text + 1), HexChannel(text + 3), HexChannel(text + 5), 1.0f};
}

constexpr std::array<engine::Color, PlayController::COLOR_COUNT> ParsePalette() {
  std::array<engine::Color, PlayController::COLOR_COUNT> colors{};
  for (int i = 0; i < PlayController::COLOR_COUNT; ++i)
    colors[static_cast<std::size_t>(i)] = ParseColor(PlayController::GAME_COLOR_TEXTS[static_cast<std::size_t>(i)]);
  return colors;
}

DataGame& Data() { return Preference::Instance()->DataGame; }

void Tapped(BottleTapped::Result result) { GameEvents::Raise(BottleTapped{result}); }

void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

const std::array<engine::Color, PlayController::COLOR_COUNT> PlayController::GameColors = ParsePalette();

engine::Color PlayController::ColorOf(int id) {
  if (id < 0 || id >= COLOR_COUNT) return engine::Color::white();
  return GameColors[static_cast<std::size_t>(id)];
}

void PlayController::Start() {
  HookBottles();
  RefreshThemes();
}

const board::Board& PlayController::Board() const {
  // Sizing happens once, so Bottles has to be filled before the first call; the flag and the model
  // are mutable to let const callers trigger it.
  if (!_boardSized) {
    _boardSized = true;
    _board.Resize(static_cast<int>(Bottles.size()));
  }
  return _board;
}

board::Board& PlayController::Board() {
  // The cast picks the const overload, which does the sizing; without it this method would call
  // itself without end.
  static_cast<const PlayController*>(this)->Board();
  return _board;
}

int PlayController::BoardIndexOf(const Bottle* bottle, bool& adopted) {
  // The model must have its slots for Bottles before Adopt adds one, because BottleAt expects
  // adopted slots to come after them.
  board::Board& model = Board();
  _bound.emplace_back(const_cast<Bottle*>(bottle));
  adopted = false;
  for (std::size_t i = 0; i < Bottles.size(); ++i)
    if (Bottles[i] == bottle) return static_cast<int>(i);
  adopted = true;
  // The order of _adopted has to match the order of the Adopt calls, as BottleAt finds an adopted
  // view by position. The search above covers Bottles alone, so asking twice about one outside
  // bottle adopts two slots.
  _adopted.emplace_back(const_cast<Bottle*>(bottle));
  return model.Adopt();
}

Bottle* PlayController::BottleAt(int index) const {
  if (index < 0) return nullptr;
  const std::size_t i = static_cast<std::size_t>(index);
  if (i < Bottles.size()) return Bottles[i];
  // With 10 entries in Bottles, index 11 is _adopted[1].
  const std::size_t adopted = i - Bottles.size();
  return adopted < _adopted.size() ? _adopted[adopted].get() : nullptr;
}

// The bottles outlive this controller for a moment when the scene goes; they keep their units.
void PlayController::OnDestroy() {
  // A bottle that has since been given another controller is left alone.
  for (const auto& bottle : _bound)
    if (bottle && bottle->PlayController == this) bottle->Unbind();
  _bound.clear();
}

void PlayController::Redraw(int index) {
  Bottle* bottle = BottleAt(index);
  if (!bottle) return;
  // The slots are loaded first so that the outfit is refreshed for the new contents.
  bottle->SetInfo(Board().At(index).slots());
  bottle->RefreshOutFit();
}

// Taps on every slot reach OnClickBottle; every bottle knows this controller.
void PlayController::HookBottles() {
  // Start and OnStageOpen both come here. A second listener on a button would handle one tap
  // twice, lifting the bottle and putting it straight back.
  if (_hooked) return;
  _hooked = true;
  engine::Ref<PlayController> self(this);
  for (Bottle* bottle : Bottles) {
    if (!bottle) continue;
    bottle->PlayController = this;
    engine::Ref<Bottle> tapped(bottle);
    if (bottle->Button)
      bottle->Button->onClick().AddListener([self, tapped] {
        if (self && tapped) self->OnClickBottle(tapped.get());
      });
  }
}

void PlayController::RefreshThemes() {
  for (Bottle* bottle : Bottles)
    if (bottle) bottle->RefreshOutFit();
  if (UiPlay && UiPlay->ImageBackground && PrefabController::Current())
    UiPlay->ImageBackground->SetSprite(PrefabController::Current()->Background(Data().DefaultTheme));
}

void PlayController::OnStageOpen() {
  HookBottles();
  StartGame();
}

// A new layout abandons every pour still animating: KillAllTween makes their late steps inert,
// and SetInfo below reloads every slot, so no unit of the old board reaches the new one.
void PlayController::StartGame() {
  // Read before the bottles are reset below, so that LevelStarted can report whether this layout
  // cut off a pour.
  const bool poursCut = HasRunningPours();
  // A victory routine still waiting would otherwise show the win popup over the new board.
  StopCoroutine(_victory);
  ClearEffects();
  _isGameOver = false;
  CurrentBottle = nullptr;
  CurrentBottlePour = nullptr;
  const int level = Data().CurrentLevel;
  if (UiPlay) {
    if (UiPlay->TextLevel) UiPlay->TextLevel->SetText(std::to_string(level + 1));
    UiPlay->Reset();
  }
  if (!LevelController) return;
  const LevelInfo* side = PlayProgress ? PlayProgress->SideLevel() : nullptr;
  // A side board is copied into CurrentLevel because CheckGameWin takes the number of colours from
  // there.
  const LevelInfo& info = side ? (LevelController->CurrentLevel = *side) : LevelController->GetLevelInfo(level);
  // The smallest of the three limits wins: NumBottle 9 with 15 bottles and 7 entries in ColorsData
  // shows 7. A negative NumBottle is raised to 0 before the cast, which would turn it into a huge
  // size.
  const std::size_t shown =
      std::min({static_cast<std::size_t>(std::max(info.NumBottle, 0)), Bottles.size(), info.ColorsData.size()});
  Board().Load({info.ColorsData.begin(), info.ColorsData.begin() + static_cast<std::ptrdiff_t>(shown)});
  // Every bottle is hidden and reset, also those the new level leaves out, so nothing of a larger
  // previous board stays visible.
  for (Bottle* bottle : Bottles) {
    SetShown(bottle, false);
    SetShown(bottle->RectContent, true);
    bottle->KillAllTween();
    bottle->ResetBottle();
  }
  for (std::size_t i = 0; i < shown; ++i) {
    Bottle* bottle = Bottles[i];
    SetShown(bottle, true);
    bottle->SetInfo(Board().At(static_cast<int>(i)).slots());
    bottle->CheckDone();
  }
  // The second and third rows follow their first bottles, numbers 5 and 10. With 7 bottles shown,
  // the second row is on and the third is off.
  if (HorizontalLayoutGroups.size() > 1 && Bottles.size() > 5)
    SetShown(HorizontalLayoutGroups[1], Bottles[5]->gameObject()->activeSelf());
  if (HorizontalLayoutGroups.size() > 2 && Bottles.size() > 10)
    SetShown(HorizontalLayoutGroups[2], Bottles[10]->gameObject()->activeSelf());
  // Comes before LevelStarted, so that listeners find the help mark, the fewest pours and the last
  // win already cleared.
  if (PlayProgress) PlayProgress->LevelLaidOut(level, info);
  GameEvents::Raise(LevelStarted{level, side != nullptr, poursCut});
}

bool PlayController::IsDaily() const { return PlayProgress && PlayProgress->DailyActive(); }
bool PlayController::IsSideBoard() const { return PlayProgress && PlayProgress->SideActive(); }

// Without a lifted bottle a tap lifts; a tap on the lifted one puts it back; a tap on another
// pours if units fit, else moves the lift there. Done or moving bottles ignore taps. One with
// IsPour set cannot be lifted, yet it can still take a further pour.
void PlayController::OnClickBottle(Bottle* bottle) {
  if (!bottle || bottle->IsDone() || bottle->IsMove) return;
  if (bottle->IsFocus) {
    bottle->SetFocus(false, {});
    Tapped(BottleTapped::Result::PutBack);
    CurrentBottle = nullptr;
    return;
  }
  if (!CurrentBottle) {
    if (bottle->IsPour) return;
    CurrentBottle = bottle;
    bottle->SetFocus(true, [] {});
    Tapped(BottleTapped::Result::Lifted);
    return;
  }
  const int n = bottle->GetNumCanPour(CurrentBottle->WaterIds());
  if (n > 0) {
    CurrentBottlePour = bottle;
    // Recorded by board index, which BottleAt turns back into a bottle when the pour is undone.
    Board().Record(CurrentBottle->ModelIndex(), bottle->ModelIndex());
    CurrentBottle->PourTo(bottle, n);
    if (PlayProgress) PlayProgress->Poured();
    // Both are cleared before the tap is announced, so a listener sees no bottle still lifted.
    CurrentBottle = nullptr;
    CurrentBottlePour = nullptr;
    Tapped(BottleTapped::Result::Poured);
  } else if (!bottle->IsPour) {
    CurrentBottle->SetFocus(false, {});
    CurrentBottle = bottle;
    bottle->SetFocus(true, [] {});
    Tapped(BottleTapped::Result::Switched);
  }
}

// One unit goes back from the target to the source. A record whose unit has nowhere to go (the
// source full, the target empty) is dropped without moving anything, so no bottle needs a fifth slot.
bool PlayController::UndoPoured() {
  // Redraw reloads the slots, which must not happen under a pour still animating.
  if (GameActions().empty() || HasRunningPours()) return false;
  // A copy, because Undo may remove the entry that a reference would point to.
  const board::GameAction action = GameActions().back();
  if (!Board().Undo()) return false;
  Redraw(action.BottlePour);
  Redraw(action.BottlePoured);
  return true;
}

void PlayController::AddMoreBottle() {
  const int index = Board().AddExtraBottle();
  Bottle* bottle = BottleAt(index);
  if (!bottle) return;
  SetShown(bottle, true);
  // StartGame may have hidden the row this bottle sits in, and then showing the bottle alone would
  // not be enough.
  if (bottle->transform()->parent()) bottle->transform()->parent()->gameObject()->SetActive(true);
  Redraw(index);
  if (PlayProgress) PlayProgress->Helped(false);
}

void PlayController::RePosAllBottle() {
  for (Bottle* bottle : Bottles) SetShown(bottle->RectContent, true);
}

bool PlayController::HasRunningPours() const {
  for (const Bottle* bottle : Bottles)
    if (bottle && (bottle->IsMove || bottle->IsPour)) return true;
  return false;
}

void PlayController::CheckGameWin() {
  // _isGameOver stays set until the next StartGame, so one layout is not counted as won twice.
  if (_isGameOver || !LevelController) return;
  if (!Board().IsWon(LevelController->CurrentLevel.NumColor)) return;
  if (!IsSideBoard()) DataGame::AddCapped(Data().WinCount, 1);
  engine::SettingsStore::Instance().AskToKeep();  // a first win is progress worth keeping
  // Goes before the victory routine, so LastWin is already filled in when LevelWon is raised. It
  // can hold up the frame while the search for the fewest pours finishes.
  if (PlayProgress) PlayProgress->Won();
  _isGameOver = true;
  _victory = StartCoroutine(_Victory());
}

// Effects start about 0.8, 0.9 and 1.0 seconds after the win, and the popup follows at about 1.8.
engine::Routine PlayController::_Victory() {
  if (UiPlay && UiPlay->TextTut) UiPlay->TextTut->gameObject()->SetActive(false);
  const int level = Data().CurrentLevel;
  GameEvents::Raise(LevelWon{level, IsSideBoard()});
  co_await engine::WaitForSeconds{0.8f};
  GameEvents::Raise(WinCelebrated{});
  Spawn(WinEffect, {0, 5, 0});
  co_await engine::WaitForSeconds{0.1f};
  Spawn(WinEffect, {-2, 4, 0});
  co_await engine::WaitForSeconds{0.1f};
  Spawn(WinEffect, {2, 4, 0});
  co_await engine::WaitForSeconds{0.8f};
  if (UiPlay && UiPlay->WinPopup) UiPlay->WinPopup->Show();
}

void PlayController::ShowCompleteEffect(engine::Vector3 world) { Spawn(CompleteEffect, world); }

void PlayController::Spawn(const engine::PrefabRef& effect, engine::Vector3 world) {
  if (!effect) return;
  engine::GameObject* copy = engine::Prefab::Instantiate(effect, transform());
  // A template that is missing shows the placeholder for a moment instead; the game plays on.
  if (!copy) {
    engine::ui::SceneNode stand(
        engine::GameObject::CreateWith<engine::ui::RectTransform>("MissingEffect", transform()));
    stand.Size(120, 120).Picture("");
    stand.Add<AutoDestroy>()->DestructionTime = 1;
    copy = stand;
  }
  copy->transform()->SetPosition(world);
  // Effects that have ended leave empty Refs; dropping them here keeps the list from growing
  // during a long level.
  std::erase_if(_effects, [](const engine::Ref<engine::GameObject>& e) { return !e; });
  _effects.emplace_back(copy);
}

void PlayController::ClearEffects() {
  for (const auto& effect : _effects)
    if (effect) engine::Object::Destroy(effect.get());
  _effects.clear();
  if (PrefabController::Current()) PrefabController::Current()->StopMoneyEffect();
}

void PlayController::OnApplicationPause(bool pauseStatus) {
  GameEvents::Raise(PlayPaused{pauseStatus, IsSideBoard(), Data().CurrentLevel});
}
