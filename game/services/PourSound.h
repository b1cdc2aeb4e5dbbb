// The sound of liquid pouring: a looping "glug" that sounds exactly while a stream flows, its pitch
// rising as the glass it falls into fills (the air column above the liquid shortens). Streams
// report themselves each time they change; the newest flowing stream sets the pitch. Silent while
// the player has switched sound off.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioPlayer;
}

class PourSound : public engine::Behaviour {
 public:
  // Pitch at an empty glass and at a full one.
  static constexpr float PITCH_EMPTY = 1.0f, PITCH_FULL = 1.7f;

  // `stream` flows (or has stopped) into a glass filled to `fill` (0 to 1) as drawn.
  void Flow(const void* stream, bool flowing, float fill);
  bool playing() const { return _playing; }
  float pitch() const { return _pitch; }
  // The pitch for a glass filled to `fill`: the resonance of the air left above the liquid.
  static float PitchFor(float fill);

  void OnDestroy() override;

 private:
  struct Stream {
    const void* id = nullptr;
    float fill = 0;
  };
  engine::AudioPlayer* Player();
  void Refresh();

  std::vector<Stream> _flowing;
  engine::AudioPlayer* _player = nullptr;
  bool _playing = false;
  float _pitch = PITCH_EMPTY;
};
