// A picture of the pack's difficulty curve: one dot per level at its fewest pours, coloured by its
// tag (green easy, blue medium, orange hard, red very hard), over a grey band of its bottle count.
#pragma once

#include <string>
#include <vector>

#include "tools/levelpack/LevelPack.h"

bool WriteCurvePlot(const std::vector<PackedLevel>& pack, const std::string& path, std::string& error);
