/*
 * Checks which clips are playing, and how often the device buzzed, after moves and changes of the
 * mute settings. The fixture starts a level with one sleeper and two things to tap, and the tests
 * compare the names of the playing sources with what they expect. The mute settings live in the
 * player's preferences, so each test sets the ones that it depends on.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundTest : public LevelTest {
 protected:
  SoundTest() {
    StartLevel(R"(
LevelController: {targetSouls: [Sleeper/Soul]}
children:
  Sleeper:
    extends: cast/person
    Skeleton: {skin: sleeper, animations: {stir: {duration: 1, events: {0.1: ding}}}}
    InteractiveTarget: {idleSound: sounds/snore, ambianceSound: sounds/wind}
  Key: {extends: items/tap, at: [-1.6, -2], Sprite: {image: props/key}}
  Coin: {extends: items/tap, at: [1.6, -2], Sprite: {image: props/coin}}
)");
    // With the music muted, the lists below hold only loops and effects; a test that wants the
    // music turns it on again.
    PlayerPrefsManager::SetIsBGAudioMuted(true);
  }

  // What is playing a moment from now.
  std::vector<std::string> Heard() {
    // Gives sources that were just started or stopped a few frames to show it.
    app.RunFor(0.04);
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
      // The array size counts the closing null, so 8 - 1 = 7 characters go and "sounds/snore"
      // becomes "snore".
      if (source->IsPlaying()) names.push_back(source->clip.Name().substr(std::size("sounds/") - 1));
    }
    return names;
  }

  static InteractiveTarget& Sleeper() { return Get<InteractiveTarget>("Sleeper"); }
};

TEST_F(SoundTest, ATargetsLoopsFollowItsMovesAndTheMuteSetting) {
  app.RunFor(10);
  EXPECT_THAT(Heard(), UnorderedElementsAre("snore", "wind"));
  // The idle sound stops for the move while the ambience goes on; "ding" is the animation's event
  // at 0.1 s.
  MainStep(Sleeper(), "stir");
  app.RunFor(0.1);
  EXPECT_THAT(Heard(), UnorderedElementsAre("ding", "wind"));
  app.RunFor(5);
  EXPECT_THAT(Heard(), UnorderedElementsAre("snore", "wind"));

  PlayerPrefsManager::SetIsAudioMuted(true);
  EXPECT_THAT(Heard(), IsEmpty());
  PlayerPrefsManager::SetIsAudioMuted(false);
  EXPECT_THAT(Heard(), UnorderedElementsAre("snore", "wind"));

  FinalBlow(Sleeper(), "stir");
  app.RunFor(12);
  // Switching the sound on brought both loops back above, but must not revive them once the target
  // is finished.
  PlayerPrefsManager::SetIsAudioMuted(false);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, NoLoopOutlastsItsLevel) {
  Level().Self().Destroy();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, MutedEffectsLeaveOnlyTheMusicAndWhatPlaysAnyway) {
  PlayerPrefsManager::SetIsAudioMuted(true);
  PlayerPrefsManager::SetIsBGAudioMuted(false);
  SoundManager& sound = *SoundManager::Instance();
  sound.PlaySound(MenuSoundTypes::Puff);
  sound.PlaySound(ZoravSoundTypes::CollectSoul);
  sound.PlaySoundAction(1, 0, AudioClip::Load("sounds/boom"));
  sound.PlaySound(MenuSoundTypes::DailyGift, /*playAnyWay=*/true);
  EXPECT_THAT(Heard(), UnorderedElementsAre("music_game", "reward"));
}

TEST_F(SoundTest, AMoveBuzzesUnlessVibrationIsOff) {
  Tap("Key");
  EXPECT_EQ(android.Played().size(), 1u);
  // The count stays at 1, so the second tap added no buzz of its own.
  PlayerPrefsManager::SetIsVibrationDisabled(true);
  Tap("Coin");
  EXPECT_EQ(android.Played().size(), 1u);
}

}  // namespace

}  // namespace morvane::game
