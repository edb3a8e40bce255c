/*
 * Mixes voices into a mono buffer on the device's thread while another thread starts, steers and
 * stops them. One mutex guards the list of voices, and the calls from outside only add a voice or
 * change its wishes. Gain, position and removal are worked out during `Mix`, sample by sample, so
 * a stopped voice stays in the list until its fade has ended.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr float kRampSeconds = 0.008f;
// The most that a gain may move in one sample: 0.008 s at 44100 Hz is about 353 samples for the
// way from 0 to 1.
constexpr float kGainStep = 1 / (kRampSeconds * VoiceMixer::kSampleRate);
constexpr float kFullScale = 32768;

// Leaves ordinary levels alone, and bends the peaks of a pile-up instead of cutting them off.
float Limited(float sample) {
  constexpr float kKnee = 0.85f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // A sum of 1.0 exceeds the knee by 0.15 and comes out near 0.96; however large the sum, the
  // result does not pass 1.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

VoiceMixer::VoiceId VoiceMixer::Start(std::shared_ptr<const Waveform> waveform, double fromSeconds,
                                      Controls controls) {
  const double position = std::max(fromSeconds, 0.0) * waveform->sampleRate;
  // A sound's own attack is kept sharp; one entered part-way fades in.
  const float gain = position == 0 && !controls.paused ? controls.gain : 0;
  const std::scoped_lock lock(mutex);
  voices.push_back({++lastId, std::move(waveform), controls, position, gain});
  return lastId;
}

void VoiceMixer::Steer(VoiceId id, Controls controls) {
  const std::scoped_lock lock(mutex);
  if (Voice* voice = Find(id)) voice->controls = controls;
}

void VoiceMixer::Stop(VoiceId id) {
  const std::scoped_lock lock(mutex);
  // Only marks the voice. Erasing it here would cut the wave off in the middle and click.
  if (Voice* voice = Find(id)) voice->stopping = true;
}

void VoiceMixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  {
    const std::scoped_lock lock(mutex);
    for (auto voice = voices.begin(); voice != voices.end();)
      voice = voice->AddTo(output) ? voice + 1 : voices.erase(voice);
  }
  std::ranges::transform(output, output.begin(), Limited);
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
  const auto voice = std::ranges::find(voices, id, &Voice::id);
  return voice == voices.end() ? nullptr : &*voice;
}

bool VoiceMixer::Voice::AddTo(std::span<float> output) {
  const bool halting = stopping || controls.paused;
  const float wantedGain = halting ? 0 : controls.gain;
  // A 22050 Hz waveform at pitch 1 moves on by half a sample for each one put out.
  const double step = std::max<double>(controls.pitch, 0) * waveform->sampleRate / kSampleRate;
  const auto end = static_cast<double>(waveform->samples.size());

  for (float& sum : output) {
    // Once faded out, a paused voice stays in the list with its position, while a stopped one is
    // given up for erasing.
    if (halting && gain == 0) return !stopping;
    if (position >= end) {
      if (!controls.loop) return false;
      // Keeps the fraction beyond the end, so that a loop does not drift: with 100 samples, 100.5
      // becomes 0.5.
      position = std::fmod(position, end);
    }
    // The last step lands exactly on the wanted gain, which is why the test for zero above can
    // succeed.
    gain = std::clamp(wantedGain, gain - kGainStep, gain + kGainStep);
    sum += gain * Sample();
    position += step;
  }
  return true;
}

float VoiceMixer::Voice::Sample() const {
  const std::vector<std::int16_t>& samples = waveform->samples;
  const auto index = static_cast<std::size_t>(position);
  // The last sample blends into the first when looping, and into silence otherwise.
  const float afterEnd = controls.loop ? samples.front() : 0;
  const float next = index + 1 < samples.size() ? samples[index + 1] : afterEnd;
  const auto between = static_cast<float>(position - static_cast<double>(index));
  return std::lerp(static_cast<float>(samples[index]), next, between) / kFullScale;
}

}  // namespace morvane
