/*
 * Plays one clip on each track, where an entry that replaces another keeps it in `previous` until
 * its own lead-in is over. `Advance` moves the ages on and raises what has been passed; `Apply`
 * changes no entry and works the pose out from those ages. Handlers run in the middle of a step
 * and may replace or clear tracks, so a step holds its entries by shared pointer and checks that
 * they are still on their tracks.
 */
#include "engine/animation/clips/animation_state.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace morvane {
namespace {

// Anything shorter is a still pose, which has no passes to count.
constexpr float kShortestLoop = 0.001f;

}  // namespace

bool TrackEntry::Repeats() const {
  return loop && clip->duration >= kShortestLoop;
}

bool TrackEntry::Released() const {
  return finished && clip->release && age >= clip->duration + clip->blend;
}

void TrackEntry::MoveOn(float seconds) {
  begun = true;
  age += seconds;
  // From this age on `Apply` no longer reads `previous`, and dropping it also lets go of the
  // entries behind it.
  if (age >= clip->LeadIn()) previous = nullptr;
  if (previous) previous->MoveOn(seconds);
}

void TrackEntry::Apply(bool overOthers, Pose& pose) const {
  const float time = Repeats() ? std::fmod(age, clip->duration) : age;
  const bool blendsIn = !seamless && (previous || overOthers) && age < clip->LeadIn();
  const bool letsGo = !loop && clip->release && age > clip->duration;
  if (!blendsIn && !letsGo) return clip->Apply(time, nullptr, pose);

  Pose before = pose;
  // `before` now takes the clip's end while `pose` still holds what lies below, so the blend leads
  // out of the clip. With a duration of 2 and a blend of 0.2 it runs from age 2 to 2.2, when
  // `Released` turns true.
  if (letsGo) {
    clip->Apply(time, nullptr, before);
    return BlendIn(before, age - clip->duration, clip->blend, pose);
  }
  if (previous) previous->Apply(overOthers, before);
  clip->Apply(time, &before, pose);
  BlendIn(before, age, clip->blend, pose);
}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  ClipPtr clip = library.FindClip(name);
  if (!clip) throw std::invalid_argument(fmt::format("no animation \"{}\"", name));

  auto entry = std::make_shared<TrackEntry>(std::string(name), std::move(clip), loop);
  if (const std::shared_ptr<TrackEntry> replaced = std::exchange(tracks[track], entry)) {
    // An animation that follows itself goes on as a loop would, and one that never showed is not blended
    // from.
    entry->seamless = replaced->finished && replaced->clip == entry->clip;
    // If "walk" is showing and "turn" and then "run" are set before the next step, "run" takes the
    // `previous` of "turn" and blends in from "walk".
    entry->previous = replaced->begun ? replaced : replaced->previous;
  }
  ++revision;
  return *entry;
}

void AnimationState::ClearTracks() {
  tracks.clear();
  ++revision;
}

Ref<TrackEntry> AnimationState::Current(int track) const {
  const auto found = tracks.find(track);
  return found == tracks.end() ? nullptr : found->second.get();
}

std::string AnimationState::CurrentName(int track) const {
  const Ref<TrackEntry> entry = Current(track);
  return entry ? entry->name : "";
}

std::string AnimationState::ToString() const {
  std::vector<std::string_view> names;
  for (const auto& [track, entry] : tracks) names.push_back(entry->name);
  return names.empty() ? "<none>" : fmt::to_string(fmt::join(names, ", "));
}

// Handlers may change the tracks. What they start begins with the next step.
void AnimationState::Advance(float seconds) {
  const std::vector<std::pair<int, std::shared_ptr<TrackEntry>>> playing(tracks.begin(), tracks.end());
  for (const auto& [track, entry] : playing) {
    if (!entry->driven && Current(track) == entry.get()) AdvanceTrack(track, seconds);
  }
}

void AnimationState::AdvanceTrack(int track, float seconds) {
  if (!tracks.contains(track)) return;
  const std::shared_ptr<TrackEntry> entry = tracks.at(track);
  entry->MoveOn(seconds);
  ++revision;
  while (RaiseNext(*entry)) {
    if (Current(track) != entry.get()) return;
  }
  if (entry->Released()) tracks.erase(track);
}

// Raises the first thing that the entry has passed and not raised yet, and tells whether there was one.
bool AnimationState::RaiseNext(TrackEntry& entry) {
  const Clip& clip = *entry.clip;
  // The time since the last counted pass ended. When one step takes a 2 second loop to age 5, this
  // is 5, then 3, then 1, as each completion adds to `passesDone`, so both passes raise all their
  // events.
  const float time = entry.age - static_cast<float>(entry.passesDone) * clip.duration;
  if (entry.nextEvent < clip.events.size() && clip.events[entry.nextEvent].time <= time) {
    onEvent.Raise(entry, *library.FindEvent(clip.events[entry.nextEvent++].name));
    return true;
  }
  if (entry.finished || time < clip.duration || (entry.loop && !entry.Repeats())) return false;

  if (entry.loop) {
    ++entry.passesDone;
    entry.nextEvent = 0;
  } else {
    entry.finished = true;
  }
  entry.completed.Raise();
  return true;
}

void AnimationState::Apply(Pose& pose) const {
  // The map runs from the lowest track up. The first clip on track 0 shows at once, while one on a
  // higher track blends in from the tracks below.
  for (const auto& [track, entry] : tracks) entry->Apply(track > 0, pose);
}

}  // namespace morvane
