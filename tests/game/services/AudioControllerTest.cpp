// The one way to sound and vibration: the switches gate each start at the moment of the call, the
// clip cache, the music's fade-out and its cancellation, and the haptics.
#include "game/services/AudioController.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Resources.h"
#include "engine/platform/headless/Driver.h"
#include "engine/platform/services/Haptics.h"
#include "game/ui/DATA_RESOURCES.h"
#include "tests/game/services/ServiceTreeFixture.h"

namespace {

class AudioControllerTest : public servicestest::ServiceTreeTest {
 protected:
  void SetUp() override {
    ServiceTreeTest::SetUp();
    engine::Resources::SetRoot(TINDALO_ASSET_DIR);
    // The recorded haptics are shared by the whole process, so entries from earlier tests are
    // removed before this one counts its own.
    engine::Haptics::Clear();
    Frame();
    // Has to be read between the two frames: after the second one the clip is set, and whether it
    // was there at first can no longer be told.
    musicInFirstFrame =
        !engine::Driver::FindPath("AudioController/Music")->GetComponent<engine::AudioPlayer>()->clip().name().empty();
    Frame();  // the music starts in the frame after the first
    audio = GameController::AudioController;
    ASSERT_NE(audio, nullptr);
    // Throws away anything played during start-up, so the tests see the sounds they ask for
    // themselves.
    engine::AudioPlayer::TakePlayedOneShots();
  }
  AudioController* audio = nullptr;
  bool musicInFirstFrame = true;
};

TEST_F(AudioControllerTest, SwitchesGateEachCallAndTheCacheOnlyGrows) {
  Data().IsSound = false;
  // The switch is checked before the clip is looked up, which is why the cache stays empty here
  // and not just the list of played sounds.
  audio->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_WATER);
  EXPECT_TRUE(audio->AudioClips.empty()) << "with sound off the clip is not even loaded";
  EXPECT_TRUE(engine::AudioPlayer::TakePlayedOneShots().empty());

  Data().IsSound = true;
  audio->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_WATER);
  EXPECT_EQ(audio->AudioClips.size(), 1u);
  EXPECT_EQ(engine::AudioPlayer::TakePlayedOneShots(), std::vector<std::string>{DATA_RESOURCES::AUDIO::EFFECT_WATER});

  // Asked twice, because a failed lookup that left an empty entry behind would make the second
  // call report the clip as present.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(audio->CheckClipExist("Audios/Effect/no_such_clip"));
  EXPECT_EQ(audio->AudioClips.size(), 1u) << "a missing clip never enters the cache";

  // Four calls are made, but the two with vibration off must leave no trace. So exactly two
  // impacts remain: Medium from PlayVibrate and then Heavy from PlayDeadVibrate.
  for (bool on : {false, true}) {
    Data().IsVibrate = on;
    audio->PlayVibrate();
    audio->PlayDeadVibrate();
  }
  ASSERT_EQ(engine::Haptics::recorded().size(), 2u);
  EXPECT_EQ(engine::Haptics::recorded()[0], engine::HapticImpact::Medium);
  EXPECT_EQ(engine::Haptics::recorded()[1], engine::HapticImpact::Heavy);
}

TEST_F(AudioControllerTest, FadeOutAndItsCancellation) {
  // This is the controller's own player, not the one on the Music child that plays the background
  // music.
  engine::AudioPlayer* player = audio->AudioSource();
  audio->PlayLoop(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  EXPECT_TRUE(audio->isPlaying);
  EXPECT_EQ(player->clip().name(), DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);

  audio->StopBackgroundMusic(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  RunSeconds(0.25f, 1.0f / 60);
  // Half the volume is gone after a quarter of a second, so a full fade takes about half a second.
  // The tolerance covers one frame of 1/60 s, which changes the volume by about 0.03.
  EXPECT_NEAR(player->volume(), 0.5f, 0.05f);
  // Called while the first fade is halfway down. Had that fade simply gone on, the volume would be
  // below one half after the next frame.
  audio->StopBackgroundMusic(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  Frame();
  EXPECT_GT(player->volume(), 0.95f) << "a second fade starts again from full";

  Data().IsMusic = false;
  // With music off this call starts nothing new, yet it still has to end the running fade and
  // bring the volume back.
  audio->PlayLoop(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  // One second is longer than a whole fade, so a fade that had survived the call would have
  // reached silence by now.
  RunSeconds(1, 1.0f / 60);
  EXPECT_EQ(player->volume(), 1.0f) << "the fade is cancelled and full volume restored";
  EXPECT_EQ(player->clip().name(), DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND) << "the clip is kept";
}

// The background music follows the switch: on from the start, faded out when it goes off.
TEST_F(AudioControllerTest, MusicFollowsTheSwitch) {
  EXPECT_FALSE(musicInFirstFrame) << "the first frame shows without waiting for the music";
  auto* music = engine::Driver::FindPath("AudioController/Music")->GetComponent<engine::AudioPlayer>();
  EXPECT_EQ(music->clip().name(), DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  // The track has to repeat by itself, since no later call starts it again in this test.
  EXPECT_TRUE(music->loop());
  audio->StopSound();
  EXPECT_EQ(music->volume(), 1.0f) << "stopping the effects leaves the music alone";
  // Nothing is called on the controller here; it has to notice the changed switch during its own
  // frames and begin the fade.
  Data().IsMusic = false;
  RunSeconds(0.25f, 1.0f / 60);
  EXPECT_NEAR(music->volume(), 0.5f, 0.05f);
}

}  // namespace
