// The controller of the play stage: the colour palette that bottles and tube cells read their
// liquid colours from, and the win test that a pour completing its target calls.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "game/app/BaseController.h"

class PlayController : public BaseController {
 public:
  static constexpr int COLOR_COUNT = 12;
  // The palette texts, by colour id.
  static constexpr std::array<const char*, COLOR_COUNT> GAME_COLOR_TEXTS = {
      "#f25297", "#fb6a79", "#68c1ff", "#fb98f3", "#6c67d8", "#ee3131",
      "#9ad75d", "#ffafa2", "#ae19b0", "#4dd5ad", "#fad649", "#f7a036"};

  // The palette, indexed by colour id, parsed from GAME_COLOR_TEXTS (alpha 1).
  static const std::array<engine::Color, COLOR_COUNT> GameColors;

  // The colour of a palette id; white for an id outside the palette.
  static engine::Color ColorOf(int id);

  // Runs when a pour that completed its target has ended.
  virtual void CheckGameWin();
};
