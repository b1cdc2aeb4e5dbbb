#include "engine/modules/Modules.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/services/Haptics.h"
#include "engine/platform/services/OpenLink.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallModules() {
  tween::Install();
  ui::Install();
  audio::Install();
  // The platform's records of what a run opened and how often it vibrated belong to that run.
  Engine::InstallModule("platform", [] {
    Engine::OnReset([] {
      OpenLink::Clear();
      Haptics::Clear();
    });
  });
}

}  // namespace engine
