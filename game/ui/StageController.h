// The controller of one stage scene: told when its stage has been loaded and opened, and before
// another stage's scene replaces it. The loading, main and play stages each derive one.
#pragma once

#include "game/ui/BaseController.h"

class StageController : public BaseController {
 public:
  virtual void OnStageOpen() {}
  virtual void OnStageClose() {}
};
