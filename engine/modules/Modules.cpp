#include "engine/modules/Modules.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallModules() {
  tween::Install();
  ui::Install();
  audio::Install();
}

}  // namespace engine
