#include "game/core/WaterEffect.h"

#include "engine/ui/Image.h"

void WaterEffect::SetColor(engine::Color color) {
  if (ImageWave1) ImageWave1->SetColor(color);
  if (ImageWave2) ImageWave2->SetColor(color);
}
