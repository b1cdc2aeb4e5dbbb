/*
 * Mixes synthesised voices into a buffer of doubles and turns the result into 16-bit samples. Both
 * Add overloads sum into that buffer and shape their voice with Level, so voices may overlap and
 * exceed full scale until Finish fades the ends and rescales the peak. Filter and Finish act on
 * what has been added so far, so they come after the voices, with Pcm last.
 */
#include "tools/sounds/Track.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Below this level a decaying voice is inaudible and is cut off.
constexpr double kSilent = 1e-5;

// A half-cosine rise from 0 to 1 over `span` seconds.
double Rise(double t, double span) {
  if (span <= 0 || t >= span) return 1.0;
  if (t <= 0) return 0.0;
  return 0.5 - 0.5 * std::cos(kPi * t / span);
}

double Level(double t, double attack, double decay, double length, double release) {
  double level = Rise(t, attack);
  if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
  if (length > 0 && t > length) level *= 1.0 - Rise(t - length, release);
  return level;
}

std::size_t SampleAt(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * Track::kRate + 0.5); }

}  // namespace

Track::Track(double seconds) : _samples(SampleAt(seconds), 0.0) {}

void Track::Add(const Partial& p) {
  double phase = p.phase;
  for (std::size_t i = SampleAt(p.start); i < _samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate - p.start;
    double level = Level(t, p.attack, p.decay, p.length, p.release);
    // The attack is exempt because it starts at level 0, which would end the voice at once. With a
    // decay of 0.3 the cut comes about 3.45 s after the attack.
    if (t > p.attack && (level < kSilent || (p.length > 0 && t > p.length + p.release))) break;
    double hz = p.hz;
    if (p.glideTo > 0 && p.glideTime > 0) hz += (p.glideTo - p.hz) * (1.0 - std::exp(-t / p.glideTime));
    if (p.vibratoDepth > 0) hz *= 1.0 + p.vibratoDepth * std::sin(2 * kPi * p.vibratoHz * t);
    // Summing the phase sample by sample keeps the wave continuous while glide or vibrato changes
    // hz.
    phase += 2 * kPi * hz / kRate;
    _samples[i] += p.amp * level * std::sin(phase);
  }
}

void Track::Add(const Noise& n, Rng& rng) {
  Biquad filter(n.filter, n.hzFrom, n.q, kRate);
  std::size_t first = SampleAt(n.start), count = SampleAt(n.length);
  for (std::size_t k = 0; k < count && first + k < _samples.size(); ++k) {
    double t = static_cast<double>(k) / kRate;
    if (k % 32 == 0) filter.Tune(n.hzFrom * std::pow(n.hzTo / n.hzFrom, t / n.length), n.q);
    // The release starts n.release before the end, so the burst reaches silence at n.length.
    double level = Level(t, n.attack, n.decay, n.length - n.release, n.release);
    if (n.shape) level *= n.shape(t);
    _samples[first + k] += n.amp * level * filter(rng.Noise());
  }
}

void Track::Filter(Biquad filter) {
  for (double& s : _samples) s = filter(s);
}

void Track::Finish(double fadeIn, double fadeOut, double peakDb) {
  std::size_t n = _samples.size();
  for (std::size_t i = 0; i < n; ++i) {
    double fromStart = static_cast<double>(i) / kRate, toEnd = static_cast<double>(n - 1 - i) / kRate;
    _samples[i] *= Rise(fromStart, fadeIn) * Rise(toEnd, fadeOut);
  }
  double peak = 0;
  // Measured after the fades, so a peak they removed does not count; at -9 dB the gain brings it
  // to about 0.355.
  for (double s : _samples) peak = std::max(peak, std::fabs(s));
  // A silent track has no peak to divide by.
  if (peak <= 0) return;
  double gain = std::pow(10.0, peakDb / 20.0) / peak;
  for (double& s : _samples) s *= gain;
}

std::vector<std::int16_t> Track::Pcm() const {
  std::vector<std::int16_t> pcm(_samples.size());
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(_samples[i] * 32767.0), -32768L, 32767L));
  return pcm;
}

}  // namespace sounds
