// The one long-lived component of the application. When created it fixes the frame rate, switches
// the debug log off and publishes every service component in a static reference; it keeps the
// service tree alive across scene loads, saves the record on pause, resume and quit and at the end
// of every frame that changed it, runs the two
// timers behind the coin-ad reminder and starts the in-app review flow on request.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/AdReminder.h"
#include "game/ui/BaseController.h"
#include "game/ui/CanvasHelper.h"

class DialogManager;
class ScreenManager;
class AudioController;
class AnalyticsController;
class FireBaseRemoteController;
class PrefabController;
class FacebookHelper;
class AdsController;

class GameController : public BaseController {
 public:
  static constexpr float SCREEN_GRAPHIC_WIDTH = CanvasHelper::SCREEN_GRAPHIC_WIDTH;
  static constexpr float SCREEN_GRAPHIC_HEIGHT = CanvasHelper::SCREEN_GRAPHIC_HEIGHT;

  // The service components of the run's controller tree; none until it is made, and every run
  // starts with none.
  static inline engine::RunValue<::DialogManager*, struct DialogManagerTag> DialogManager;
  static inline engine::RunValue<::ScreenManager*, struct ScreenManagerTag> ScreenManager;
  static inline engine::RunValue<::AudioController*, struct AudioControllerTag> AudioController;
  static inline engine::RunValue<::AnalyticsController*, struct AnalyticsControllerTag> AnalyticsController;
  static inline engine::RunValue<::FireBaseRemoteController*, struct FireBaseRemoteControllerTag>
      FireBaseRemoteController;
  static inline engine::RunValue<::PrefabController*, struct PrefabControllerTag> PrefabController;
  static inline engine::RunValue<::FacebookHelper*, struct FacebookHelperTag> FacebookHelper;
  static inline engine::RunValue<::AdsController*, struct AdsControllerTag> AdsController;

  // The run's ad timers, kept by the view's AdReminder (game/ui/AdReminder.h) under these names.
  static inline auto& WarningAds = AdReminder::WarningAds;
  static inline auto& TimeWarning = AdReminder::TimeWarning;
  static inline auto& TimeRWAds = AdReminder::TimeRWAds;
  static constexpr float WARNING_AFTER = AdReminder::WARNING_AFTER;

  static ::GameController* Instance();
  static bool WidePhone();
  static engine::Vector2 TrulySizeScreen();

  // The game's page on the application store.
  std::string LinkGame() const;
  void ReviewGame();
  engine::Routine _ReviewGame();
  // Saves the record at the end of each frame in which it changed.
  engine::Routine _SaveChanges();
  void SaveEverything();

  // The coin ad's cool-down outlives the run: the wall-clock second it ends is stored while it
  // runs (a restart inside it waits out the rest, never more than the whole cool-down), and
  // forgotten once it is over.
  static constexpr const char* AD_COOLDOWN_KEY = "tindalo_adcooldown";
  static void RestoreAdCooldown();
  void KeepAdCooldown();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void FindServices();
  static inline engine::RunValue<engine::Ref<::GameController>, struct GameControllerCacheTag> _gameController;
  // The controller whose tree the static references point into.
  static inline engine::RunValue<const ::GameController*, struct PublisherTag> _publisher;
  float _keptCooldown = 0;  // TimeRWAds as last kept: a rise is a new cool-down
};
