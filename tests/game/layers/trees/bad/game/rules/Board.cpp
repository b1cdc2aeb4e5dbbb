#include "game/rules/Board.h"
#include "game/view/Glass.h"
