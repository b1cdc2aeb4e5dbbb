/*
 * Drives one looping player from the list of streams now flowing. Flow edits that list, keyed by
 * the stream's address, and Refresh then works out the pitch and whether to play, reading the
 * sound setting at each report.
 */
#include "game/services/PourSound.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "game/state/Preference.h"
#include "game/ui/DATA_RESOURCES.h"

float PourSound::PitchFor(float fill) {
  // A quarter-wave air column: its note is inversely proportional to the column's length. The
  // column never shortens to nothing (the neck stays), so the rise is bounded at PITCH_FULL.
  const float f = std::clamp(fill, 0.0f, 1.0f);
  const float shortening = 1 - PITCH_EMPTY / PITCH_FULL;
  // The shortening is 1 - 1 / 1.7, about 0.41, so a half-full glass gives 1 / (1 - 0.206), about
  // 1.26, and a full one 1.7.
  return PITCH_EMPTY / (1 - shortening * f);
}

engine::AudioPlayer* PourSound::Player() {
  if (!_player) _player = gameObject()->GetComponent<engine::AudioPlayer>();
  if (_player && !_player->clip()) {
    _player->SetClip(engine::AudioClip::Load(DATA_RESOURCES::AUDIO::EFFECT_POUR));
    _player->SetLoop(true);
  }
  return _player;
}

void PourSound::Flow(const void* stream, bool flowing, float fill) {
  auto it = std::find_if(_flowing.begin(), _flowing.end(), [stream](const Stream& s) { return s.id == stream; });
  if (!flowing) {
    if (it == _flowing.end()) return;
    _flowing.erase(it);
  } else if (it == _flowing.end()) {
    _flowing.push_back({stream, fill});
  } else {
    // A known stream keeps its place, so the newest is the one that started last, not the one that
    // reported last.
    it->fill = fill;
  }
  Refresh();
}

void PourSound::Refresh() {
  const bool wanted = !_flowing.empty() && Preference::Instance()->DataGame.IsSound;
  // With no stream left the last pitch stays, so the loop does not jump in pitch as it stops.
  if (!_flowing.empty()) _pitch = PitchFor(_flowing.back().fill);
  engine::AudioPlayer* player = Player();
  if (player) player->SetPitch(_pitch);
  if (wanted == _playing) return;
  _playing = wanted;
  if (!player) return;
  if (wanted)
    player->Play();
  else
    player->Stop();
}

void PourSound::OnDestroy() {
  _flowing.clear();
  if (_player && _playing) _player->Stop();
  _playing = false;
}
