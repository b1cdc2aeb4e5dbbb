#include "game/rules/Board.h"
