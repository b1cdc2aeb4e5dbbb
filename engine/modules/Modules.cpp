#include "engine/modules/Modules.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallModules() {
  tween::Install();
  ui::Install();
  audio::Install();
  // The platform's records of what a run opened and how often it vibrated live in the run's
  // context (engine/core/Context.h) and end with it; they have no frame phase to join.
}

}  // namespace engine
