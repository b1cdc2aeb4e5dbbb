// A mono track being synthesised: sine partials with shaped envelopes and filtered noise are
// summed into it, then its ends are faded and its peak set before it becomes 16-bit samples.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/sounds/Biquad.h"
#include "tools/sounds/Rng.h"

namespace sounds {

class Track {
 public:
  static constexpr int kRate = 44100;

  // A sine with a smooth attack, then an exponential decay (none when decay is 0), ended by a
  // smooth release `length` seconds after its start (rings on when length is 0).
  struct Partial {
    double start = 0;
    double hz = 440;
    double amp = 1;
    double attack = 0.002;
    double decay = 0.3;
    double length = 0;
    double release = 0.05;
    double glideTo = 0;  // a frequency the pitch slides to, 0 for none
    double glideTime = 0.05;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // as a fraction of the frequency
    double phase = 0;
  };

  // Noise through a filter whose frequency slides exponentially from hzFrom to hzTo.
  struct Noise {
    double start = 0;
    double length = 0.1;
    double amp = 1;
    double attack = 0.002;
    double decay = 0;  // exponential decay after the attack, 0 for none
    double release = 0.01;
    Biquad::Kind filter = Biquad::Kind::BandPass;
    double hzFrom = 1000;
    double hzTo = 1000;
    double q = 1;
    std::function<double(double)> shape = nullptr;  // an extra gain over the burst's own time, if set
  };

  explicit Track(double seconds);

  double seconds() const { return static_cast<double>(_samples.size()) / kRate; }
  const std::vector<double>& samples() const { return _samples; }

  void Add(const Partial& partial);
  void Add(const Noise& noise, Rng& rng);
  // Runs the whole track through a filter.
  void Filter(Biquad filter);
  // Fades both ends to silence and scales the track so that its peak is `peakDb` dBFS.
  void Finish(double fadeIn, double fadeOut, double peakDb);
  std::vector<std::int16_t> Pcm() const;

 private:
  std::vector<double> _samples;
};

}  // namespace sounds
