// A second-order filter section (the usual low-pass, high-pass and band-pass designs) used to
// shape noise and soften tones; coefficients may be changed between samples for sweeps.
#pragma once

#include <cmath>

namespace sounds {

class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad(Kind kind, double hz, double q, double rate) : _kind(kind), _rate(rate) { Tune(hz, q); }

  void Tune(double hz, double q) {
    const double pi = 3.14159265358979323846;
    double w = 2.0 * pi * std::fmin(hz, 0.45 * _rate) / _rate;
    double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    double a0 = 1.0 + alpha;
    switch (_kind) {
      case Kind::LowPass: SetB((1 - c) / 2, 1 - c, (1 - c) / 2, a0); break;
      case Kind::HighPass: SetB((1 + c) / 2, -(1 + c), (1 + c) / 2, a0); break;
      case Kind::BandPass: SetB(alpha, 0, -alpha, a0); break;
    }
    _a1 = -2.0 * c / a0;
    _a2 = (1.0 - alpha) / a0;
  }

  double operator()(double x) {
    double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
  }

 private:
  void SetB(double b0, double b1, double b2, double a0) {
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
  }

  Kind _kind;
  double _rate;
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace sounds
