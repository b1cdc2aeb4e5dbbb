#include "game/services/MusicPlayer.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/services/AudioController.h"
#include "game/state/Preference.h"
#include "game/ui/DATA_RESOURCES.h"

void MusicPlayer::Update() {
  // The music (its file read, the output opened) starts in the frame after the first, which
  // shows sooner for it.
  if (!Music || engine::Time::frameCount() <= 1) return;
  // Sound is the master switch: with it off the music is silent whatever its own switch says.
  const DataGame& data = Preference::Instance()->DataGame;
  const bool wanted = data.IsMusic && data.IsSound;
  // A loop that could not start (its sound not yet at hand: the browser fetches the sounds after
  // the first frame) starts once more resources have arrived.
  const bool waiting = wanted && _playing && !Music->isPlaying && _arrivals != engine::Resources::Arrivals();
  if (wanted == _playing && !waiting) return;
  _playing = wanted;
  _arrivals = engine::Resources::Arrivals();
  if (wanted)
    Music->PlayLoop(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  else
    Music->StopBackgroundMusic(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
}
