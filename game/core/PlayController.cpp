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
#include "game/app/DATA_RESOURCES.h"
#include "game/app/GameController.h"
#include "game/core/Bottle.h"
#include "game/core/LevelController.h"
#include "game/progress/PlayProgress.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AudioController.h"
#include "game/services/MaxModule.h"
#include "game/state/Preference.h"
#include "game/ui/AutoDestroy.h"
#include "game/ui/PrefabController.h"
#include "game/ui/UIPlay.h"
#include "game/ui/WinPopup.h"

namespace {

constexpr float HexChannel(const char* text) {
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  return static_cast<float>(digit(text[0]) * 16 + digit(text[1])) / 255.0f;
}

constexpr engine::Color ParseColor(const char* text) {
  return {HexChannel(text + 1), HexChannel(text + 3), HexChannel(text + 5), 1.0f};
}

constexpr std::array<engine::Color, PlayController::COLOR_COUNT> ParsePalette() {
  std::array<engine::Color, PlayController::COLOR_COUNT> colors{};
  for (int i = 0; i < PlayController::COLOR_COUNT; ++i)
    colors[static_cast<std::size_t>(i)] = ParseColor(PlayController::GAME_COLOR_TEXTS[static_cast<std::size_t>(i)]);
  return colors;
}

DataGame& Data() { return Preference::Instance()->DataGame; }

void Play(const char* path) {
  if (GameController::AudioController) GameController::AudioController->PlayOneShot(path);
}

void Log(const std::string& name) {
  if (GameController::AnalyticsController) GameController::AnalyticsController->LogEvent(name);
}

// Start and win events are logged for the first ten levels, then every fifth.
bool LogsLevel(int level) { return level < 10 || level % 5 == 0; }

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

// Taps on every slot reach OnClickBottle; every bottle knows this controller.
void PlayController::HookBottles() {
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
  if (UiPlay && UiPlay->ImageBackground && GameController::PrefabController)
    UiPlay->ImageBackground->SetSprite(GameController::PrefabController->Background(Data().DefaultTheme));
}

void PlayController::OnStageOpen() {
  HookBottles();
  if (GameController::AdsController && GameController::AdsController->MaxModule)
    GameController::AdsController->MaxModule->ShowBanner();
  StartGame();
}

// A new layout abandons every pour still animating: KillAllTween makes their late steps inert,
// and SetInfo below reloads every slot, so no unit of the old board reaches the new one.
void PlayController::StartGame() {
  if (GameController::AdsController && GameController::AdsController->MaxModule)
    GameController::AdsController->MaxModule->ShowBanner();
  const bool poursCut = HasRunningPours();
  StopCoroutine(_victory);
  ClearEffects();
  GameActions.clear();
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
  const LevelInfo& info = side ? (LevelController->CurrentLevel = *side) : LevelController->GetLevelInfo(level);
  for (Bottle* bottle : Bottles) {
    SetShown(bottle, false);
    SetShown(bottle->RectContent, true);
    bottle->KillAllTween();
    bottle->ResetBottle();
  }
  const int shown = std::min(info.NumBottle, static_cast<int>(Bottles.size()));
  for (int i = 0; i < shown; ++i) {
    Bottle* bottle = Bottles[static_cast<std::size_t>(i)];
    SetShown(bottle, true);
    bottle->SetInfo(info.ColorsData[static_cast<std::size_t>(i)]);
    bottle->CheckDone();
  }
  if (HorizontalLayoutGroups.size() > 1 && Bottles.size() > 5)
    SetShown(HorizontalLayoutGroups[1], Bottles[5]->gameObject()->activeSelf());
  if (HorizontalLayoutGroups.size() > 2 && Bottles.size() > 10)
    SetShown(HorizontalLayoutGroups[2], Bottles[10]->gameObject()->activeSelf());
  if (poursCut && GameController::AudioController) GameController::AudioController->StopSound();
  if (PlayProgress) PlayProgress->LevelLaidOut(level, info);
  if (LogsLevel(level) && !side) Log("start_game_" + std::to_string(level + 1));
}

bool PlayController::IsDaily() const { return PlayProgress && PlayProgress->DailyActive(); }
bool PlayController::IsSideBoard() const { return PlayProgress && PlayProgress->SideActive(); }

void PlayController::OnClickBottle(Bottle* bottle) {
  if (!bottle || bottle->IsDone() || bottle->IsMove) return;
  if (bottle->IsFocus) {
    bottle->SetFocus(false, {});
    Play(DATA_RESOURCES::AUDIO::EFFECT_INCORRECT);
    CurrentBottle = nullptr;
    return;
  }
  if (!CurrentBottle) {
    if (bottle->IsPour) return;
    CurrentBottle = bottle;
    bottle->SetFocus(true, [] {});
    Play(DATA_RESOURCES::AUDIO::EFFECT_CORRECT);
    return;
  }
  const int n = bottle->GetNumCanPour(CurrentBottle->WaterIds);
  if (n > 0) {
    CurrentBottlePour = bottle;
    GameActions.emplace_back(CurrentBottle, bottle);
    CurrentBottle->PourTo(bottle, n);
    if (PlayProgress) PlayProgress->Poured();
    CurrentBottle = nullptr;
    CurrentBottlePour = nullptr;
    Play(DATA_RESOURCES::AUDIO::EFFECT_CORRECT);
  } else if (!bottle->IsPour) {
    CurrentBottle->SetFocus(false, {});
    CurrentBottle = bottle;
    bottle->SetFocus(true, [] {});
    Play(DATA_RESOURCES::AUDIO::EFFECT_CORRECT);
  }
}

// One unit goes back from the target to the source. A record whose unit has nowhere to go (the
// source full, the target empty) is dropped without moving anything, so no bottle needs a fifth slot.
bool PlayController::UndoPoured() {
  if (GameActions.empty() || HasRunningPours()) return false;
  GameAction action = GameActions.back();
  GameActions.pop_back();
  Bottle* source = action.BottlePour;
  Bottle* target = action.BottlePoured;
  const int sourceSize = source->GetCurrentSize(), targetSize = target->GetCurrentSize();
  if (sourceSize >= Bottle::SLOTS || targetSize == 0) return false;
  source->WaterIds[static_cast<std::size_t>(sourceSize)] = target->GetLastColor();
  target->WaterIds[static_cast<std::size_t>(targetSize - 1)] = -1;
  source->SetInfo(source->WaterIds);
  target->SetInfo(target->WaterIds);
  source->RefreshOutFit();
  target->RefreshOutFit();
  return true;
}

bool PlayController::IsShownOnScreen(const Bottle* bottle) const {
  return bottle && bottle->gameObject()->activeInHierarchy();
}

void PlayController::AddMoreBottle() {
  for (std::size_t i = 0; i < Bottles.size(); ++i) {
    Bottle* bottle = Bottles[i];
    if (IsShownOnScreen(bottle)) continue;
    SetShown(bottle, true);
    if (bottle->transform()->parent()) bottle->transform()->parent()->gameObject()->SetActive(true);
    bottle->SetInfo({-1, -1, -1, -1});
    bottle->RefreshOutFit();
    if (PlayProgress) PlayProgress->Helped(false);
    return;
  }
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
  if (_isGameOver || !LevelController) return;
  int complete = 0;
  for (const Bottle* bottle : Bottles)
    if (IsShownOnScreen(bottle) && bottle->IsDone()) ++complete;
  if (complete != LevelController->CurrentLevel.NumColor) return;
  if (!IsSideBoard()) DataGame::AddCapped(Data().WinCount, 1);
  engine::SettingsStore::Instance().AskToKeep();  // a first win is progress worth keeping
  if (PlayProgress) PlayProgress->Won();
  _isGameOver = true;
  _victory = StartCoroutine(_Victory());
}

engine::Routine PlayController::_Victory() {
  if (UiPlay && UiPlay->TextTut) UiPlay->TextTut->gameObject()->SetActive(false);
  const int level = Data().CurrentLevel;
  if (LogsLevel(level) && !IsSideBoard()) Log("win_game_" + std::to_string(level + 1));
  co_await engine::WaitForSeconds{0.8f};
  Play(DATA_RESOURCES::AUDIO::EFFECT_TADA);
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
  std::erase_if(_effects, [](const engine::Ref<engine::GameObject>& e) { return !e; });
  _effects.emplace_back(copy);
}

void PlayController::ClearEffects() {
  for (const auto& effect : _effects)
    if (effect) engine::Object::Destroy(effect.get());
  _effects.clear();
  if (GameController::PrefabController) GameController::PrefabController->StopMoneyEffect();
}

void PlayController::OnApplicationPause(bool pauseStatus) {
  ::AdsController* ads = GameController::AdsController;
  if (!ads || pauseStatus) return;
  // No interstitial interrupts the daily board, a replay or a shared board.
  if (IsSideBoard()) {
    ads->IsShowInter = false;
    return;
  }
  if (!ads->IsShowInter) {
    if (Data().CurrentLevel >= 8) StartCoroutine(_ShowAds());
  } else {
    ads->IsShowInter = false;
  }
}

engine::Routine PlayController::_ShowAds() {
  co_await engine::WaitForSeconds{0.05f};
  if (Data().GameConfig.ShowAdResumeGame && GameController::AdsController)
    GameController::AdsController->ShowInterstitial();
}
