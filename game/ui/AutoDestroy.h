// Removes its object a fixed time after the object becomes active; the count starts again each
// time the object is enabled.
#pragma once

#include "engine/core/Behaviour.h"

class AutoDestroy : public engine::Behaviour {
 public:
  float DestructionTime = 2;

  void OnEnable() override { _timeLife = 0; }
  void Update() override;

 private:
  float _timeLife = 0;
};
