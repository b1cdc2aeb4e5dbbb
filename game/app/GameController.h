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
#include "engine/core/RunValue.h"
#include "game/app/BaseController.h"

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
  static constexpr float SCREEN_GRAPHIC_WIDTH = 1080;
  static constexpr float SCREEN_GRAPHIC_HEIGHT = 1920;

  static inline ::DialogManager* DialogManager = nullptr;
  static inline ::ScreenManager* ScreenManager = nullptr;
  static inline ::AudioController* AudioController = nullptr;
  static inline ::AnalyticsController* AnalyticsController = nullptr;
  static inline ::FireBaseRemoteController* FireBaseRemoteController = nullptr;
  static inline ::PrefabController* PrefabController = nullptr;
  static inline ::FacebookHelper* FacebookHelper = nullptr;
  static inline ::AdsController* AdsController = nullptr;

  // The run's ad timers: the options dialog's warning, the seconds since the shop was opened
  // from it, the coin ad's cool-down. Each run starts them at false and 0.
  static inline engine::RunValue<bool, struct WarningAdsTag> WarningAds;
  static inline engine::RunValue<float, struct TimeWarningTag> TimeWarning;
  static inline engine::RunValue<float, struct TimeRWAdsTag> TimeRWAds;

  // Seconds of the reminder rule: the coin ad's cool-down must be over and this long must have
  // passed since the shop was last opened from the options dialog.
  static constexpr float WARNING_AFTER = 90;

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
  static inline engine::Ref<::GameController> _gameController;
  // The controller whose tree the static references point into.
  static inline const ::GameController* _publisher = nullptr;

 private:
  float _keptCooldown = 0;  // TimeRWAds as last kept: a rise is a new cool-down
};
