#include "game/view/Glass.h"
#include "sdk/overlay/Strip.h"
