#include "game/services/MusicPlayer.h"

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
  if (wanted == _playing) return;
  _playing = wanted;
  if (wanted)
    Music->PlayLoop(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  else
    Music->StopBackgroundMusic(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
}
