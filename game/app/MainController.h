// The controller of the main stage, which the game never opens; it has no behaviour of its own.
#pragma once

#include "game/ui/StageController.h"

class MainController : public StageController {};
