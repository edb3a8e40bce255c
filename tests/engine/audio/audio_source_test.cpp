/*
 * Plays sources against a one-second sound and checks two separate things: the position a source
 * reports and the level that reaches the output. The fixture registers the audio types and writes
 * the sound before it launches the app, and sources are then spawned from text. Tests of timing
 * install no output, while tests of loudness install a mixer that they pull samples from
 * themselves. The last two tests turn to damaged files and to the sounds that ship with the
 * program.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/types.h"
#include "engine/content/content_library.h"
#include "engine/core/backend.h"
#include "engine/core/time.h"
#include "engine/scene/content_check.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

// Hands out its own mixer as the output, so that a test pulls the samples itself and knows when
// mixing happens.
class Listener final : public IAudioOutput {
 public:
  VoiceMixer& Voices() override { return voices; }

 private:
  VoiceMixer voices;
};

// A WAV file of one second at a level of one half, 256 samples long.
std::string Hum() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; read as a plain C string, the header would end at the first
  // of them.
  std::string bytes = "RIFF\x24\2\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\1\0\0\0\2\0\0\2\0\x10\0data\0\2\0\0"s;
  for (int i = 0; i < 256; ++i) bytes += "\0\x40"s;
  return bytes;
}

class AudioTest : public AppTest {
 protected:
  AudioTest() {
    RegisterAudioTypes(app.setup.types);
    WriteContent("hum.wav", Hum());
    app.Launch();
  }

  Ref<AudioSource> Source(std::string_view fields) {
    // Tripled braces are one literal brace around the placeholder: "clip: hum" becomes
    // "AudioSource: {clip: hum}".
    const Ref<AudioSource> source = Spawn(fmt::format("AudioSource: {{{}}}", fields))->Get<AudioSource>();
    app.Step();
    return source;
  }

  // The level that the device has settled on after the next frame.
  float Heard() {
    app.Step();
    // The buffer is long enough for a change of level to finish gliding, so its last sample shows
    // the settled value.
    std::vector<float> output(1000);
    Backend<IAudioOutput>::Get().Voices().Mix(output);
    return output.back();
  }
};

TEST_F(AudioTest, KeepsTimeWithoutADeviceOrItsSamples) {
  AudioClip::Load("hum");
  std::filesystem::remove(content.Path() / "hum.wav");
  // With game time stopped, a position that still advances shows that sources run on unscaled
  // time.
  Time::SetScale(0);
  const Ref<AudioSource> once = Source("clip: hum, pitch: 2");
  app.RunFor(0.4);
  // 0.4 seconds at pitch 2 is 0.8 of the clip. The clip is over after 0.5 seconds, so at 0.55 the
  // source has stopped and gone back to 0.
  EXPECT_NEAR(once->Position(), 0.8f, 1e-3f);
  app.RunFor(0.15);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_EQ(once->Position(), 0);

  const Ref<AudioSource> looping = Source("clip: hum, loop: true, mute: true");
  app.RunFor(2.25);
  EXPECT_TRUE(looping->IsPlaying());
  // Two whole rounds of the one-second clip drop out of 2.25, and muting does not hold the
  // position back.
  EXPECT_NEAR(looping->Position(), 0.25f, 1e-3f);
}

TEST_F(AudioTest, PlayStartsWhereItWasSetResumesOrStartsOver) {
  const Ref<AudioSource> source = Source("clip: hum, playOnAwake: false");
  EXPECT_FALSE(source->IsPlaying());
  source->SetPosition(0.5f);
  source->Play();
  app.Step(7);
  source->Pause();
  app.RunFor(5);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  // The frames before the pause add 0.1 to the starting 0.5, and the five paused seconds add
  // nothing.
  EXPECT_NEAR(source->Position(), 0.6f, 1e-3f);
  // Play on a source that is already playing starts it over, unlike Play after a pause.
  source->Play();
  EXPECT_EQ(source->Position(), 0);

  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, IsHeardThroughItsVolumeAndItsGroups) {
  Backend<IAudioOutput>::Emplace<Listener>();
  const Ref<AudioSource> source = Source("clip: hum, volume: 0.5, output: Sfx");
  AudioMixer& mixer = *source->output.mixer;
  EXPECT_FLOAT_EQ(Heard(), 0.25f);

  mixer.SetFloat("SfxVolume", -14);
  mixer.SetFloat("MasterVolume", -6);
  mixer.SetFloat("MusicVolume", -80);
  // Decibels along the path add up: -14 and -6 make -20, a factor of 0.1 on 0.25. The music group
  // is not on this path, so its -80 changes nothing.
  EXPECT_NEAR(Heard(), 0.025f, 1e-5f);
  EXPECT_EQ(mixer.GetFloat("SfxVolume"), -14);
  EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));

  mixer.SetFloat("SfxVolume", -80);
  // The comparison is exact: -80 has to mean true silence, not a very faint sound.
  EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioTest, FallsSilentWhenMutedInTheBackgroundOrDestroyed) {
  Backend<IAudioOutput>::Emplace<Listener>();
  const Ref<AudioSource> source = Source("clip: hum, loop: true, mute: true");
  EXPECT_EQ(Heard(), 0);
  source->mute = false;
  EXPECT_EQ(Heard(), 0.5f);

  app.SetPaused(true);
  EXPECT_EQ(Heard(), 0);
  app.SetPaused(false);
  EXPECT_EQ(Heard(), 0.5f);

  source->Self().Destroy();
  EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsOneLogLineAndAContentProblem) {
  // The cut keeps the header but loses most of the samples that it announces.
  WriteContent("short.wav", Hum().substr(0, 100));
  WriteContent("noise.wav", std::string(100, 'x'));
  for (const std::string name : {"absent", "short", "noise"}) {
    EXPECT_FALSE(Source("clip: " + name)->IsPlaying());
    EXPECT_FALSE(AudioClip::Load(name));
    // Each name is asked for twice, by the source and by Load, yet gives one log line.
    EXPECT_EQ(app.Logged().Take('"' + name + "\" cannot be played"), 1);
  }

  // Narrows the content to the test's own folder, so that problems elsewhere cannot alter the
  // count.
  app.setup.contentFolders = {content.Path()};
  app.Launch();
  const std::vector<CheckedDocument> documents = CheckContent();
  EXPECT_EQ(
      std::ranges::count(documents, 1, [](const CheckedDocument& each) { return each.problems.size(); }), 3);
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleUnclippedAndEndsWithoutAClick) {
  const std::vector<std::string> recipes = ContentLibrary::Current().List("sounds", ".sound");
  // Without this an empty list would pass, as the loop would check nothing.
  ASSERT_FALSE(recipes.empty());
  for (const std::string& recipe : recipes) {
    SCOPED_TRACE(recipe);
    const std::shared_ptr<const Waveform> waveform =
        AudioClip::Load(recipe.substr(0, recipe.rfind('.'))).Samples();
    ASSERT_TRUE(waveform);
    const std::vector<std::int16_t>& samples = waveform->samples;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(30000)));
    // An effect is silent at both ends, and a tune's end meets its beginning.
    EXPECT_NEAR(samples.back(), samples.front(), recipe.starts_with("sounds/music") ? 100 : 0);
  }
}

}  // namespace
}  // namespace morvane
