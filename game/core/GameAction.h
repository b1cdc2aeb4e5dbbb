// One recorded pour of the undo history: the bottle that poured and the bottle it poured into.
// It does not record how many units moved; an undo takes back one.
#pragma once

class Bottle;

class GameAction {
 public:
  GameAction(Bottle* bottlePour, Bottle* bottlePoured) : BottlePour(bottlePour), BottlePoured(bottlePoured) {}

  Bottle* BottlePour;
  Bottle* BottlePoured;
};
