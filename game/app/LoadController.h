// The controller of the first scene: puts up the loading cover, opens the sound output once the
// cover shows and, half a second later, switches to the play stage.
#pragma once

#include "engine/core/Routine.h"
#include "game/ui/StageController.h"

class LoadController : public StageController {
 public:
  void Start() override;
  engine::Routine StartGame();
  engine::Routine PreloadSounds();
};
