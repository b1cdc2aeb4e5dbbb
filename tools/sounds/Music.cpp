#include "tools/sounds/Music.h"

#include <cmath>

namespace sounds {
namespace {

using Partial = Track::Partial;

constexpr double kBeat = 0.25;  // seconds a note
constexpr int kNotesPerChord = 8;
constexpr double kPeakDb = -9.0;  // well under the effects, so they stay on top

double Hz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A soft mallet: a round fundamental, a quiet octave and a faint wooden knock.
void Mallet(Track& track, double start, double hz, double amp) {
  track.Add(Partial{.start = start, .hz = hz, .amp = amp, .attack = 0.006, .decay = 0.55});
  track.Add(Partial{.start = start, .hz = hz * 2, .amp = amp * 0.18, .attack = 0.004, .decay = 0.25});
  track.Add(Partial{.start = start, .hz = hz * 4.02, .amp = amp * 0.05, .attack = 0.002, .decay = 0.06});
}

// A held chord tone under the arpeggio, swelling in and out with the bar.
void Pad(Track& track, double start, double length, double hz, double amp) {
  track.Add(Partial{.start = start,
                    .hz = hz,
                    .amp = amp,
                    .attack = length * 0.4,
                    .decay = 0,
                    .length = length,
                    .release = length * 0.45,
                    .vibratoHz = 4.5,
                    .vibratoDepth = 0.002});
}

}  // namespace

// C – A minor – F – G, eight notes a chord up and down the chord, a pad an octave below.
Track Music::Background() {
  const int chords[4][3] = {{-9, -5, -2}, {0, -9, -5}, {-4, 0, 3}, {-2, 2, 5}};
  const int pattern[kNotesPerChord] = {0, 1, 2, 3, 2, 1, 0, 1};
  const double bar = kBeat * kNotesPerChord;
  Track track(bar * 4);
  for (int c = 0; c < 4; ++c) {
    const double start = bar * c;
    for (int n = 0; n < kNotesPerChord; ++n) {
      const int step = pattern[n];
      const int semis = step < 3 ? chords[c][step] : chords[c][0] + 12;
      Mallet(track, start + n * kBeat, Hz(semis), n == 0 ? 0.9 : 0.6);
    }
    for (int t = 0; t < 3; ++t) Pad(track, start, bar, Hz(chords[c][t] - 12), 0.12);
  }
  track.Filter(Biquad(Biquad::Kind::LowPass, 3800, 0.7, Track::kRate));
  track.Finish(0.004, 0.02, kPeakDb);
  return track;
}

std::vector<std::int16_t> Music::Samples(const Track& track) {
  const std::vector<std::int16_t> full = track.Pcm();
  std::vector<std::int16_t> half(full.size() / 2);
  for (std::size_t i = 0; i < half.size(); ++i)
    half[i] = static_cast<std::int16_t>((full[2 * i] + full[2 * i + 1]) / 2);
  return half;
}

}  // namespace sounds
