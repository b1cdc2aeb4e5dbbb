// The six glass bottle skins: for each, the picture drawn over the liquid ("normal"), its
// completed variant ("full", with a glow and a stopper) and the opaque mask of its inside that
// clips the liquid. All share one canvas and one liquid column so skins swap in place.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

constexpr int kTubeWidth = 150;
constexpr int kTubeHeight = 450;
constexpr int kTubeSkins = 6;
// Shared liquid column (pixels, y down): the inside of every skin reaches down to
// kTubeLiquidBottom on the centre line and up to the mouth at kTubeMouth.
constexpr float kTubeCentreX = 75;
constexpr float kTubeLiquidBottom = 428;
constexpr float kTubeMouth = 24;

// Signed distance (negative inside) to the inside of a skin's bottle, the shape its mask fills.
float TubeInterior(int skin, Vec2 p);
// Signed distance to the outside of a skin's glass.
float TubeSilhouette(int skin, Vec2 p);

void AddTubes(Recipes& out);

}  // namespace sprites
