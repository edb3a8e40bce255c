/*
 * Plays short clips through the player and judges the result by the recorded output, together with
 * the handles and callbacks. Record both moves time on and returns the levels heard meanwhile, so
 * the order of Play, Record and Stop sets the timing of a test. The clip "rise" climbs from 0 to 1
 * within its second, so its level tells the position in the clip. "one", "two" and "ten" play at a
 * steady level.
 */
#include "tests/sdk/player_services/audio_test.h"

namespace morvane::sdk {
namespace {

// Serves for seconds and for levels alike, since "rise" gains 0.09 in level in 0.09 seconds.
constexpr double kFewFrames = 0.09;

class AudioPlayerTest : public AudioTest {
 protected:
  AudioPlayerTest() { app.Launch(); }
  static size_t SourceCount() { return Player().Self().GetAll<AudioSource>().size(); }
};

TEST_F(AudioPlayerTest, ALoopCountIsHowOftenTheClipIsHeard) {
  // A count of 0 is heard once, just like 1.
  for (const auto& [loop, plays] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}}) {
    SCOPED_TRACE(loop);
    int loopPoints = 0;
    int completions = 0;
    const SoundHandle sound = Sounds::SetLoop(Play("rise"), loop);
    Sounds::OnLoopPointReached(sound, [&] { ++loopPoints; });
    Sounds::OnComplete(sound, [&] { ++completions; });
    const Recording heard = Record(4);
    EXPECT_NEAR(heard.SecondsHeard(), plays, kFewFrames);
    for (int play = 0; play < plays; ++play) EXPECT_NEAR(heard.At(play + 0.5), 0.5, kFewFrames);
    // The end of the last play is a completion and not a loop point, so three plays pass two of
    // them.
    EXPECT_EQ(loopPoints, plays - 1);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(AudioPlayerTest, AnEndlessLoopHasNoGapAndStopsAtOnceTheWayTheGameStopsIt) {
  const SoundHandle sound = Sounds::SetLoop(Play("one"), SoundOperation::kLoopForever);
  // The tolerance is tighter than elsewhere because a gap of even a few frames at the seams must
  // fail.
  EXPECT_NEAR(Record(5).SecondsHeard(), 5, 0.02);
  EXPECT_FALSE(sound->isCompleted);
  Sounds::SetFadeOutTime(sound, sound->time + 0.01f);
  // Stops within a fade that was just set up, and still nothing more may be heard.
  Player().StopThis(sound, true);
  EXPECT_EQ(Record(1).SecondsHeard(), 0);
  EXPECT_FALSE(sound->isActive);
}

TEST_F(AudioPlayerTest, SpecialLoopPointsBoundWhatIsHeard) {
  // Six rounds of 0.3 seconds last 1.8, longer than the 1.55 recorded here, so the counted loop
  // does not run out either.
  for (const int loop : {6, SoundOperation::kLoopForever}) {
    const SoundHandle sound = Sounds::SetSpecialLoop(Play("rise"), loop, {0.4f, 0.7f});
    // Leaves the very start out of the levels measured next.
    Record(0.05);
    const auto [lowest, highest] = std::ranges::minmax(Record(1.5).levels);
    EXPECT_NEAR(lowest, 0.4, 0.05);
    EXPECT_NEAR(highest, 0.7, 0.05);
    Sounds::Stop(sound);
  }
}

TEST_F(AudioPlayerTest, ADelayHoldsTheSoundBackAndAStopMeanwhileKeepsItSilent) {
  Sounds::SetDelay(Play("one"), 1.5f);
  const Recording heard = Record(3);
  EXPECT_NEAR(heard.FirstHeard(), 1.5, kFewFrames);
  // The clip is heard in full: the delay shifts it and takes nothing off its end.
  EXPECT_NEAR(heard.SecondsHeard(), 1, kFewFrames);

  const SoundHandle stopped = Sounds::SetDelay(Play("one"), 1);
  Record(0.5);
  Sounds::Stop(stopped);
  // The recording runs well past the moment at which the delay would have ended.
  EXPECT_EQ(Record(2).SecondsHeard(), 0);
}

TEST_F(AudioPlayerTest, FadesAreHeardAsRamps) {
  Sounds::SetFadeOutTime(Play("ten"), 1);
  Recording heard = Record(5);
  EXPECT_NEAR(heard.At(0.9), 1, 0.01);
  // The fade runs from second 1 to second 4, so it is halfway at 2.5.
  EXPECT_NEAR(heard.At(2.5), 0.5, 0.03);
  EXPECT_NEAR(heard.SecondsHeard(), 4, kFewFrames);

  // Two seconds are too few for the whole fade, which then takes two fifths of them.
  Sounds::SetFadeOutTime(Play("two"), 0.01f);
  EXPECT_NEAR(Record(3).SecondsHeard(), 0.8, kFewFrames);

  Sounds::SetFadeIn(Play("ten"), 1);
  heard = Record(3);
  EXPECT_LT(heard.At(0.1), 0.1);
  EXPECT_TRUE(std::ranges::is_sorted(heard.levels.begin(), heard.levels.begin() + 100));
  EXPECT_NEAR(heard.At(2.9), 1, 0.01);
}

TEST_F(AudioPlayerTest, AStopWithoutNotifyStaysQuietEvenInAFade) {
  int completions = 0;
  const SoundHandle sound =
      Sounds::OnComplete(Sounds::SetFadeOutTime(Play("ten"), 0.1f), [&] { ++completions; });
  Record(1);
  // The fade began at 0.1 seconds, so the sound is stopped in the middle of it; the 4 seconds
  // after would cover its natural end.
  Player().StopWithoutNotify(sound);
  Record(4);
  EXPECT_EQ(completions, 0);
  Sounds::Stop(nullptr);
  EXPECT_TRUE(app.Logged().Contains("This sound operation handle is invalid"));
}

TEST_F(AudioPlayerTest, ThePoolGrowsOnlyWhenBusyAndAnOldHandleCannotStopANewSound) {
  const SoundHandle first = Play("one");
  // The first sound got id 0, so these are 1 to 4 and keep all five sources busy. The next Play
  // has to add a sixth.
  for (int id = 1; id < 5; ++id) EXPECT_EQ(Play("one")->operationID, id);
  EXPECT_EQ(SourceCount(), 5u);
  Play("one");
  Record(2);

  // The earlier clips have ended, so the same six ids are given out again and the pool stays at
  // six.
  for (int id = 0; id < 6; ++id) EXPECT_EQ(Play("one")->operationID, id);
  EXPECT_EQ(SourceCount(), 6u);
  const float level = Record(0.2).levels.back();
  // The old handle had id 0, which now belongs to a new sound. Neither call may touch that one, so
  // the level stays the same.
  Sounds::SetFadeOutTime(first, 0.01f);
  Sounds::Stop(first);
  EXPECT_EQ(Record(0.5).levels.back(), level);
}

TEST_F(AudioPlayerTest, APauseResumesWhereItWas) {
  Play("rise");
  Record(0.5);
  Player().PauseAll();
  EXPECT_EQ(Record(2).SecondsHeard(), 0);
  Player().UnPauseAll();
  const Recording heard = Record(1);
  // Half of "rise" was over before the pause, so 0.1 seconds later the level is 0.6, and 0.5
  // seconds remain.
  EXPECT_NEAR(heard.At(0.1), 0.6, kFewFrames);
  EXPECT_NEAR(heard.SecondsHeard(), 0.5, kFewFrames);
}

TEST_F(AudioPlayerTest, MuteKeepsTheVolumeAndSparesTheMusic) {
  Play("ten");
  Player().SetSfxVolume(-6);
  Player().ToggleMuteSfx(true);
  EXPECT_EQ(Record(0.2).SecondsHeard(), 0);
  Player().ToggleMuteSfx(false);
  // The volume is in decibels: -6 is 10^(-6/20), about 0.5, and it is back after the mute.
  EXPECT_NEAR(Record(0.2).levels.back(), 0.5, 0.01);

  Player().PlayAudioClip(AudioClip::Load("ten"), nullptr, SoundType::BgMusic);
  Player().ToggleMuteSfx(true);
  Player().ToggleMuteSfx(true);
  // The effect is still playing but muted, so the level of 1 is the music alone.
  EXPECT_NEAR(Record(0.2).levels.back(), 1, 0.01);
  Player().ToggleMuteSfx(false);
  EXPECT_NEAR(Record(0.2).levels.back(), 2, 0.01);
}

TEST_F(AudioPlayerTest, ALoopComesBackAfterTheGameHasSwitchedTheSourcesOffAndOn) {
  Sounds::SetLoop(Play("one"), SoundOperation::kLoopForever);
  Record(0.3);
  // Sources go off before the player and come back after it; the loop must survive both.
  Player().ToggleEnableOfAudioSources(false);
  Player().SetEnabled(false);
  EXPECT_EQ(Record(2).SecondsHeard(), 0);
  Player().SetEnabled(true);
  Player().ToggleEnableOfAudioSources(true);
  EXPECT_NEAR(Record(1.5).levels.back(), 1, 0.01);
}

TEST_F(AudioPlayerTest, ASoundWaitsForItsClipAndOutlivesItsSource) {
  const SoundHandle late = Player().PlayAudioClip({});
  EXPECT_EQ(app.Logged().Take("The clip you're trying to play is null!"), 1);
  Record(0.5);
  // The null clip was logged, but the handle is valid and its source starts once it is given a
  // clip.
  late->audioSource->clip = AudioClip::Load("one");
  EXPECT_NEAR(Record(2).SecondsHeard(), 1, kFewFrames);

  const Ref<SceneObject> emitter =
      Spawn("PlayAudioOnce: {UseCantorelSoundSources: false, useType: AudioClip, audioReference: ten}");
  EXPECT_NEAR(Record(0.5).levels.back(), 1, 0.01);
  emitter->Destroy();
  // Destroying the emitter silences its sound, and the next Play gets id 0.
  EXPECT_EQ(Record(0.5).levels.back(), 0);
  EXPECT_EQ(Play("one")->operationID, 0);
}

}  // namespace

}  // namespace morvane::sdk
