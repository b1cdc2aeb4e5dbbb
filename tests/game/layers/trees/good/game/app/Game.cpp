#include "game/view/Glass.h"
#include "sdk/ads/Banner.h"
