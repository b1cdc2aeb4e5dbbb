// One level of the board: how many bottles, how many colours, and the four slots of each bottle
// (bottom slot first, -1 empty, 0..11 palette ids). A plain record made by LevelController.
#pragma once

#include <array>
#include <vector>

class LevelInfo {
 public:
  int NumBottle = 0;
  int NumColor = 0;
  int BlankBottle = 0;
  std::vector<std::array<int, 4>> ColorsData;
};
