/*
 * Publishes the service components in static references, keeps the player's data written to
 * storage, and carries the coin-ad cool-down from one run to the next. Awake fills the references
 * from the tree below this object, and OnDestroy empties them again. Start restores the cool-down
 * and starts the coroutine that calls SaveEverything at each frame's end, while Update moves the
 * ad timers on and stores or removes the cool-down's end. Code elsewhere reads the references
 * without owning what they point to, so it has to expect null before Awake and after OnDestroy.
 */
#include "game/app/GameController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/store/GuardedStore.h"
#include "engine/platform/store/SettingsStore.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/app/ScreenManager.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogShop.h"
#include "game/progress/ProgressStore.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AudioController.h"
#include "game/services/FacebookHelper.h"
#include "game/services/FireBaseRemoteController.h"
#include "game/state/Preference.h"
#include "game/ui/Popup.h"
#include "game/ui/PrefabController.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/review/ReviewFlow.h"

namespace {

template <class T>
T* FindBelow(engine::GameObject* object) {
  return object->GetComponentInChildren<T>(true);
}

// The window around the game's view (the bars of a tablet or a landscape page) shows the theme in
// use: its picture over the whole window, dimmed so the view keeps its edges. It follows a theme
// picked in the shop in the same frame as the shop's own backdrop.
constexpr engine::Color kBarShade{0.62f, 0.62f, 0.62f, 1};

// Called from Update each frame, so a new DefaultTheme is picked up without any event. Without a
// prefab controller the backdrop stays as it was.
void ShowThemeAroundView(const PrefabController* prefabs) {
  if (!prefabs) return;
  engine::ui::SetBackdrop({prefabs->Background(Preference::Instance()->DataGame.DefaultTheme), kBarShade});
}

}  // namespace

::GameController* BaseController::GameController() {
  // The search runs only while the cached reference is empty. A search that finds nothing leaves
  // it empty, so the next call tries again.
  engine::Ref<::GameController>& cached = _gameController;
  if (!cached) cached = engine::FindObjectOfType<::GameController>();
  return cached.get();
}

GameController* GameController::Instance() {
  engine::Ref<::GameController>& cached = _gameController;
  if (!cached) cached = engine::FindObjectOfType<::GameController>();
  return cached.get();
}

bool GameController::WidePhone() { return CanvasHelper::WidePhone(); }

engine::Vector2 GameController::TrulySizeScreen() { return CanvasHelper::TrulySizeScreen(); }

// Scheme, host and package id are read from the current services configuration at each call; only
// the path between them is fixed here.
std::string GameController::LinkGame() const {
  const sdk::StoreSettings& store = sdk::ServicesConfig::Current().store;
  return store.scheme + "://" + store.host + "/store/apps/details?id=" + store.packageId;
}

void GameController::Awake() {
  engine::Application::SetTargetFrameRate(60);
  engine::Debug::SetLogEnabled(false);
  FindServices();
}

// FacebookHelper is looked up on the root object itself, the others through its children. Setting
// _publisher marks this controller as the one whose OnDestroy may clear the references.
void GameController::FindServices() {
  engine::GameObject* root = gameObject();
  _publisher = this;
  DialogManager = FindBelow<::DialogManager>(root);
  FacebookHelper = root->GetComponent<::FacebookHelper>();
  ScreenManager = FindBelow<::ScreenManager>(root);
  AudioController = FindBelow<::AudioController>(root);
  AnalyticsController = FindBelow<::AnalyticsController>(root);
  PrefabController = FindBelow<::PrefabController>(root);
  FireBaseRemoteController = FindBelow<::FireBaseRemoteController>(root);
  AdsController = FindBelow<::AdsController>(root);
}

void GameController::Start() {
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  RestoreAdCooldown();
  // Taken after the restore, so that KeepAdCooldown does not see the restored seconds as a new
  // cool-down and store them again.
  _keptCooldown = TimeRWAds;
  engine::Object::DontDestroyOnLoad(gameObject());
  StartCoroutine(_SaveChanges());
}

// Waiting for the end of the frame lets one pass pick up what the frame's updates changed. The
// loop has no exit of its own.
engine::Routine GameController::_SaveChanges() {
  while (true) {
    co_await engine::EndOfFrame{};
    SaveEverything();
  }
}

void GameController::RestoreAdCooldown() {
  std::optional<std::string> text = engine::SettingsStore::Instance().GetString(AD_COOLDOWN_KEY);
  if (!text) return;
  char* end = nullptr;
  const long long until = std::strtoll(text->c_str(), &end, 10);
  // The text must be a number from start to end: "12x" stops at the x and is ignored, as is text
  // without digits, and the timer keeps its value.
  if (end == text->c_str() || *end != '\0') return;
  // With a stored end of 1000 and a clock at 970, 30 seconds are left. An end already reached
  // gives zero or less and leaves the timer alone.
  const double left = static_cast<double>(until - sdk::WallClock::NowSeconds());
  // A clock moved back cannot make the wait longer than the whole cool-down.
  if (left > 0) TimeRWAds = static_cast<float>(std::min<double>(left, DialogShop::REWARD_COOLDOWN));
}

void GameController::KeepAdCooldown() {
  auto& store = engine::SettingsStore::Instance();
  // Compares this frame's timer with the last one's. A jump from 0 to 60 stores the present second
  // plus 60, while a falling timer writes nothing, which spares a write per frame. The fraction is
  // rounded up, so 59.2 counts as 60.
  if (TimeRWAds > _keptCooldown + 0.5f) {
    store.SetString(AD_COOLDOWN_KEY,
                    std::to_string(sdk::WallClock::NowSeconds() + static_cast<long long>(std::ceil(TimeRWAds))));
  } else if (TimeRWAds <= 0 && _keptCooldown > 0) {
    // Reached once per cool-down: on the next frame _keptCooldown is no longer above zero.
    store.DeleteKey(AD_COOLDOWN_KEY);
  }
  _keptCooldown = TimeRWAds;
}

// The timers tick before KeepAdCooldown, so it compares the value of this frame and not of the one
// before.
void GameController::Update() {
  ShowThemeAroundView(PrefabController);
  AdReminder::Tick(engine::Time::deltaTime());
  KeepAdCooldown();
}

// Everything a player owns, at the end of every frame that changed it: the record, the progress
// (stars, daily days, statistics), then any other value whose write waits for its retry.
void GameController::SaveEverything() {
  Preference::Instance()->SaveIfChanged();
  if (ProgressStore::HasInstance()) ProgressStore::Instance()->SaveIfChanged();
  // There may be no guarded store installed, and then there is no waiting write to flush.
  if (engine::GuardedStore* store = engine::GuardedStore::Installed()) store->Flush();
}

// The flag is ignored, so returning to the game saves just as leaving it does. Progress is saved
// only if its store already exists.
void GameController::OnApplicationPause(bool) {
  Preference::Instance()->SaveData();
  if (ProgressStore::HasInstance()) ProgressStore::Instance()->Save();
}

void GameController::OnApplicationQuit() {
  Preference::Instance()->SaveData();
  if (ProgressStore::HasInstance()) ProgressStore::Instance()->Save();
}

// The references point into this controller's tree; they must not outlive it.
void GameController::OnDestroy() {
  // If a second controller has published its own tree since, the references belong to that one,
  // and the end of this one must not clear them.
  if (_publisher != this) return;
  _publisher = nullptr;
  DialogManager = nullptr;
  ScreenManager = nullptr;
  AudioController = nullptr;
  AnalyticsController = nullptr;
  FireBaseRemoteController = nullptr;
  PrefabController = nullptr;
  FacebookHelper = nullptr;
  AdsController = nullptr;
}

void GameController::ReviewGame() { StartCoroutine(_ReviewGame()); }

// Works in two steps, polling once per frame: the request yields the info that the launch needs.
// The manager lives in the coroutine's own frame, so it lasts until both steps are over.
engine::Routine GameController::_ReviewGame() {
  auto manager = std::make_unique<sdk::ReviewFlow>();
  auto request = manager->RequestReviewFlow();
  while (!request->isDone()) co_await engine::NextFrame{};
  // A failed request ends the flow quietly, with nothing launched.
  if (request->error() != 0) co_return;
  auto launch = manager->LaunchReviewFlow(request->info());
  while (!launch->isDone()) co_await engine::NextFrame{};
}
