#include "engine/modules/Modules.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallModules() {
  // The engine's own state of the run comes first (and so goes last): the clock, the
  // application's flags, the screen.
  Context::Get<TimeState>();
  Context::Get<ApplicationState>();
  Context::Get<ScreenState>();
  tween::Install();
  ui::Install();
  audio::Install();
  // The platform's records of what a run opened and how often it vibrated live in the run's
  // context (engine/core/Context.h) and end with it; they have no frame phase to join.
}

}  // namespace engine
