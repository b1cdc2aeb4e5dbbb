// Shakes its object with random jolts that fade out, while a steady pull brings the object back to
// where it stood when the component started. Several shakes may run at once; their jolts add up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class MyShaker : public engine::Behaviour {
 public:
  // One shake: the largest jolt per axis at the start (local units), how long the jolts go on,
  // and the factor the jolt size takes after each frame.
  struct Parameters {
    float Force = 1;
    float Duration = 0.5f;
    float Damper = 0.98f;
  };

  // Strength of the pull back to the rest position, per second.
  float ReturnToNormalSpeed = 8;

  void Start() override;
  void Update() override;

  // Starts one shake routine; shakes already running go on beside it.
  void Shake(float force, float duration, float damper);
  void Shake(const Parameters& parameters) { Shake(parameters.Force, parameters.Duration, parameters.Damper); }

 private:
  engine::Routine _shake(float force, float duration, float damper);

  engine::Vector3 _startPosition{};
};
