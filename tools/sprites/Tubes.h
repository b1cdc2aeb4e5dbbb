// The six glass bottle skins: for each, the picture drawn over the liquid ("normal"), its
// completed variant ("full", with a glow and a stopper) and the opaque mask of its inside that
// clips the liquid. All share one canvas and one liquid column so skins swap in place.
#pragma once

#include "game/core/GlassShape.h"
#include "tools/sprites/SpriteArt.h"

namespace sprites {

constexpr int kTubeWidth = static_cast<int>(glass::kPictureWidth);
constexpr int kTubeHeight = static_cast<int>(glass::kPictureHeight);
constexpr int kTubeSkins = glass::kSkins;
// Shared liquid column (pixels, y down): the inside of every skin (glass::Outline) reaches down
// to kTubeLiquidBottom on the centre line and up to the mouth at kTubeMouth.
constexpr float kTubeCentreX = glass::kCentreX;
constexpr float kTubeLiquidBottom = glass::kBottom;
constexpr float kTubeMouth = glass::kMouth;

// Signed distance (negative inside) to the inside of a skin's bottle, the shape its mask fills.
float TubeInterior(int skin, Vec2 p);
// Signed distance to the outside of a skin's glass.
float TubeSilhouette(int skin, Vec2 p);

void AddTubes(Recipes& out);

}  // namespace sprites
