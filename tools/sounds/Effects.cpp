#include "tools/sounds/Effects.h"

#include <cmath>

namespace sounds {
namespace {

using Kind = Biquad::Kind;
using Partial = Track::Partial;
using Noise = Track::Noise;

constexpr double kPeakDb = -3.0;

// A struck bar or bell: partials at fixed ratios of the fundamental, each with its own level
// and decay, the highest dying first.
struct Strike {
  double start = 0;
  double hz = 1000;
  double amp = 1;
  double attack = 0.0015;
};

void AddStrike(Track& track, const Strike& s, const double (&ratios)[4], const double (&levels)[4],
               const double (&decays)[4]) {
  for (int k = 0; k < 4; ++k) {
    Partial p;
    p.start = s.start;
    p.hz = s.hz * ratios[k];
    p.amp = s.amp * levels[k];
    p.attack = s.attack;
    p.decay = decays[k];
    track.Add(p);
  }
}

// A soft tick: a short high ping over a small hollow knock, with a breath of noise.
Track ClickButton() {
  Track track(0.07);
  Rng rng(0xC11C);
  track.Add(Partial{.hz = 2100, .amp = 0.5, .attack = 0.0006, .decay = 0.006});
  track.Add(Partial{.hz = 1150, .amp = 0.6, .attack = 0.0008, .decay = 0.012, .glideTo = 950, .glideTime = 0.01});
  track.Add(Noise{.length = 0.02, .amp = 0.5, .attack = 0.0004, .decay = 0.003, .hzFrom = 4200, .hzTo = 3000, .q = 1.5},
            rng);
  track.Filter(Biquad(Kind::LowPass, 6500, 0.7, Track::kRate));
  track.Finish(0.0005, 0.01, kPeakDb - 2);
  return track;
}

// Two quick bell notes a fifth apart, the second a little louder.
Track Correct() {
  Track track(0.55);
  const double ratios[4] = {1, 2, 3, 4.16};
  const double levels[4] = {1, 0.3, 0.12, 0.05};
  const double decays[4] = {0.22, 0.12, 0.07, 0.04};
  AddStrike(track, {.start = 0, .hz = 1046.5, .amp = 0.8}, ratios, levels, decays);
  AddStrike(track, {.start = 0.085, .hz = 1568.0, .amp = 1.0}, ratios, levels, decays);
  track.Finish(0.001, 0.08, kPeakDb);
  return track;
}

// A low, dull bonk: a hollow buzzing tone that sags in pitch, muffled, over a soft thud.
Track Incorrect() {
  Track track(0.32);
  const double odd[4] = {1, 3, 5, 7};
  for (double n : odd)
    track.Add(Partial{.hz = 220 * n,
                      .amp = 1.0 / (n * n * 0.6 + 0.4),
                      .attack = 0.004,
                      .decay = 0.09,
                      .glideTo = 160 * n,
                      .glideTime = 0.08});
  track.Add(Partial{.hz = 110, .amp = 0.5, .attack = 0.003, .decay = 0.05, .glideTo = 80, .glideTime = 0.05});
  track.Filter(Biquad(Kind::LowPass, 1100, 0.8, Track::kRate));
  track.Finish(0.002, 0.06, kPeakDb);
  return track;
}

// A glass bell: inharmonic partials of a struck glass, a slightly detuned twin of the
// fundamental that makes it shimmer, and a faint bright strike.
Track Ting() {
  Track track(1.5);
  Rng rng(0x7146);
  const double ratios[4] = {1, 2.756, 5.404, 8.933};
  const double levels[4] = {1, 0.45, 0.2, 0.08};
  const double decays[4] = {0.7, 0.35, 0.18, 0.08};
  AddStrike(track, {.hz = 1760}, ratios, levels, decays);
  track.Add(Partial{.hz = 1760 * 1.0028, .amp = 0.4, .attack = 0.0015, .decay = 0.6, .phase = 1.0});
  track.Add(Partial{.hz = 3520 * 1.001, .amp = 0.12, .attack = 0.0015, .decay = 0.3});
  track.Add(Noise{.length = 0.006,
                  .amp = 0.25,
                  .attack = 0.0003,
                  .decay = 0.0015,
                  .filter = Kind::HighPass,
                  .hzFrom = 6000,
                  .hzTo = 6000,
                  .q = 0.7},
            rng);
  track.Finish(0.0005, 0.5, kPeakDb);
  return track;
}

// A brass-like voice: harmonics falling off with their number, the higher ones entering a
// little later so each note brightens as it speaks, with a gentle vibrato once it is held.
void AddHorn(Track& track, double start, double hz, double length, double amp) {
  for (int n = 1; n <= 10; ++n) {
    Partial p;
    p.start = start;
    p.hz = hz * n;
    p.amp = amp * std::pow(0.72, n - 1) / n;
    p.attack = 0.018 + 0.005 * n;
    p.decay = 1.6 / (1 + 0.15 * n);
    p.length = length;
    p.release = 0.12;
    p.vibratoHz = 5.5;
    p.vibratoDepth = 0.003;
    track.Add(p);
  }
}

// A fanfare: a short upbeat chord, then a bright held major chord crowned by a bell arpeggio.
Track Tada() {
  Track track(1.6);
  for (double hz : {392.0, 523.25, 659.25}) AddHorn(track, 0.0, hz, 0.11, 0.5);
  const double chord[4] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) AddHorn(track, 0.16, chord[i] * (1 + 0.0008 * (i - 1.5)), 1.05, i == 3 ? 0.4 : 0.5);
  const double ratios[4] = {1, 2.76, 5.4, 8.93};
  const double levels[4] = {1, 0.3, 0.1, 0.03};
  const double decays[4] = {0.5, 0.2, 0.1, 0.05};
  const double bells[4] = {2093.0, 2637.0, 3136.0, 4186.0};
  for (int i = 0; i < 4; ++i)
    AddStrike(track, {.start = 0.22 + 0.07 * i, .hz = bells[i], .amp = 0.18}, ratios, levels, decays);
  track.Finish(0.002, 0.15, kPeakDb);
  return track;
}

// A pour: a soft rush of filtered noise that wanders in colour, with bubbles popping through it
// (short tones rising quickly in pitch, as a bubble's ring does when it reaches the surface).
Track Water() {
  const double seconds = 2.0;
  Track track(seconds);
  Rng rng(0x3A7E);
  track.Add(Noise{.length = seconds,
                  .amp = 0.35,
                  .attack = 0.06,
                  .release = 0.05,
                  .filter = Kind::LowPass,
                  .hzFrom = 500,
                  .hzTo = 380,
                  .q = 0.7},
            rng);
  track.Add(Noise{.length = seconds,
                  .amp = 0.3,
                  .attack = 0.08,
                  .release = 0.05,
                  .hzFrom = 700,
                  .hzTo = 1300,
                  .q = 1.2,
                  .shape = [](double t) { return 0.75 + 0.25 * std::sin(2 * 3.14159265358979 * 3.1 * t); }},
            rng);
  track.Add(Noise{.length = seconds,
                  .amp = 0.05,
                  .attack = 0.1,
                  .release = 0.05,
                  .filter = Kind::HighPass,
                  .hzFrom = 3500,
                  .hzTo = 3500,
                  .q = 0.7},
            rng);
  for (double t = 0.03; t < seconds - 0.12;) {
    double hz = rng.Range(380, 1100);
    double decay = rng.Range(0.012, 0.035);
    track.Add(Partial{.start = t,
                      .hz = hz,
                      .amp = rng.Range(0.25, 0.6),
                      .attack = 0.0015,
                      .decay = decay,
                      .glideTo = hz * rng.Range(1.3, 1.8),
                      .glideTime = decay * 2});
    t += rng.Range(0.02, 0.09);
  }
  track.Filter(Biquad(Kind::HighPass, 120, 0.7, Track::kRate));
  track.Filter(Biquad(Kind::LowPass, 7000, 0.7, Track::kRate));
  track.Finish(0.05, 0.3, kPeakDb - 1);
  return track;
}

// A sparkly whoosh: noise through a band that sweeps upward as it swells and fades, sprinkled
// with tiny metallic glints.
Track CoinFly() {
  const double seconds = 0.9;
  Track track(seconds);
  Rng rng(0xC0F1);
  auto swell = [](double t) {
    double x = t / 0.85;
    return x >= 1 ? 0.0 : std::pow(std::sin(3.14159265358979 * x), 2) * (1.2 - 0.4 * x);
  };
  track.Add(Noise{.length = 0.85,
                  .amp = 0.8,
                  .attack = 0.01,
                  .release = 0.05,
                  .hzFrom = 700,
                  .hzTo = 5000,
                  .q = 1.6,
                  .shape = swell},
            rng);
  for (int i = 0; i < 16; ++i) {
    double t = rng.Range(0.05, 0.72), hz = rng.Range(3000, 7000), amp = rng.Range(0.12, 0.3) * (0.4 + swell(t));
    double decay = rng.Range(0.025, 0.07);
    track.Add(Partial{.start = t, .hz = hz, .amp = amp, .attack = 0.001, .decay = decay});
    track.Add(Partial{.start = t, .hz = hz * 2.41, .amp = amp * 0.3, .attack = 0.001, .decay = decay * 0.5});
  }
  track.Finish(0.005, 0.05, kPeakDb);
  return track;
}

// Coins landing on a pile: a quick run of metallic clinks, each coin a little softer.
Track CoinsBonus() {
  Track track(0.6);
  Rng rng(0xB0B5);
  const double shape[4] = {1, 1.52, 2.31, 2.89};
  const double levels[4] = {1, 0.6, 0.45, 0.3};
  const double decays[4] = {0.11, 0.08, 0.055, 0.04};
  const double times[5] = {0, 0.06, 0.13, 0.21, 0.3};
  for (int i = 0; i < 5; ++i) {
    // No two coins ring quite alike.
    double ratios[4];
    for (int k = 0; k < 4; ++k) ratios[k] = shape[k] * (k == 0 ? 1.0 : rng.Range(0.98, 1.02));
    double t = times[i] + rng.Range(-0.006, 0.006);
    double amp = 1.0 - 0.11 * i;
    if (t < 0) t = 0;
    AddStrike(track, {.start = t, .hz = rng.Range(2400, 3600), .amp = amp, .attack = 0.0008}, ratios, levels, decays);
    if (i % 2 == 1)
      AddStrike(track, {.start = t + 0.004, .hz = rng.Range(2000, 3200), .amp = amp * 0.5, .attack = 0.0008}, ratios,
                levels, decays);
    track.Add(Noise{.start = t,
                    .length = 0.004,
                    .amp = 0.3 * amp,
                    .attack = 0.0003,
                    .decay = 0.001,
                    .filter = Kind::HighPass,
                    .hzFrom = 5000,
                    .hzTo = 5000,
                    .q = 0.7},
              rng);
  }
  track.Finish(0.0005, 0.1, kPeakDb);
  return track;
}

// The pour's loop: liquid running into a glass, a "glug" every tenth of a second (a bubble's
// resonance that rises as it closes) over a soft rush. It repeats without a seam; the game raises
// its pitch as the glass fills and its air column shortens.
Track Pour() {
  const double seconds = 0.96;
  Track track(seconds);
  Rng rng(0x6106);
  track.Add(Noise{.length = seconds,
                  .amp = 0.16,
                  .attack = 0.002,
                  .release = 0.002,
                  .filter = Kind::LowPass,
                  .hzFrom = 900,
                  .hzTo = 900,
                  .q = 0.7},
            rng);
  for (int k = 0; k < 8; ++k) {
    const double t = 0.01 + 0.12 * k + rng.Range(0.0, 0.02);
    const double hz = rng.Range(250, 330);
    track.Add(Partial{.start = t,
                      .hz = hz,
                      .amp = rng.Range(0.6, 0.9),
                      .attack = 0.004,
                      .decay = 0.026,
                      .glideTo = hz * 1.6,
                      .glideTime = 0.05});
    track.Add(Partial{.start = t, .hz = hz * 2.02, .amp = 0.2, .attack = 0.003, .decay = 0.015});
  }
  track.Filter(Biquad(Kind::LowPass, 2400, 0.7, Track::kRate));
  track.Finish(0.001, 0.003, kPeakDb - 1);
  return track;
}

}  // namespace

const std::vector<Effects::Recipe>& Effects::All() {
  static const std::vector<Recipe> recipes = {
      {"click_button", ClickButton},
      {"correct", Correct},
      {"incorrect", Incorrect},
      {"ting", Ting},
      {"tada", Tada},
      {"water", Water},
      {"coin_fly", CoinFly},
      {"coins_bonus", CoinsBonus},
      {"pour", Pour},
  };
  return recipes;
}

}  // namespace sounds
