#include "game/services/MusicPlayer.h"

#include "game/app/DATA_RESOURCES.h"
#include "game/services/AudioController.h"
#include "game/state/Preference.h"

void MusicPlayer::Update() {
  if (!Music) return;
  const bool wanted = Preference::Instance()->DataGame.IsMusic;
  if (wanted == _playing) return;
  _playing = wanted;
  if (wanted)
    Music->PlayLoop(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  else
    Music->StopBackgroundMusic(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
}
