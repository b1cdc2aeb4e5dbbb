// The driver's view of a bottle's liquid as drawn: glass outline, band slabs, lip, stream and the
// area of one unit, in layout units on screen (y up), for tests that check the picture's physics.
#pragma once

#include "engine/platform/headless/Driver.h"

class Bottle;

engine::Json LiquidJson(const Bottle& bottle);
