/*
 * Turns content into clips. AddClips defines the members of a map one by one, and when a member
 * names another that is still waiting, Find defines that one first. Read takes any form of a clip
 * and hands it to Build, which comes back to Read for each part and overlay. The steps in Build
 * depend on each other: the chain gives the duration, the duration gives the passes of a loop and
 * the times of the keys, and the events are gathered last from all of these.
 */
#include "engine/animation/clips/clip_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/content/node_codec.h"

namespace morvane {
namespace {

// Each pass of a clip adds its events to a list, which must stay of a sensible size.
constexpr float kMostPasses = 1000;

// Events and keys can make a clip longer than its chain. One at "end" counts as time 0 here, since
// the end is what is being worked out.
float NaturalDuration(const Chain& chain, const Node& keys, const Node& events) {
  float duration = std::max(chain.End(), KeyReader::LastTime(events));
  for (const Node& line : keys.children) duration = std::max(duration, KeyReader::LastTime(line));
  return duration;
}

Chain LoopOver(const ClipPtr& clip, float duration) {
  // An overlay of 0.8 seconds in a clip of 2 plays 2.5 times. One without a duration plays once,
  // as there is nothing to divide by.
  const float passes = clip->duration > 0 ? std::min(duration / clip->duration, kMostPasses) : 1;
  return {.parts = {clip}, .to = clip->duration, .passes = passes};
}

std::vector<ClipEvent> GatherEvents(const Clip& clip, const Node& written) {
  std::vector<ClipEvent> events = clip.chain.Events();
  // A written duration may cut the chain short, and the events after the cut go with it.
  std::erase_if(events, [&clip](const ClipEvent& event) { return event.time > clip.duration; });
  for (const ClipPtr& overlay : clip.overlays) {
    for (ClipEvent& event : LoopOver(overlay, clip.duration).Events()) {
      events.push_back({std::min(event.time, clip.duration), std::move(event.name)});
    }
  }
  if (!written.IsNull()) {
    for (const Node& member : written.Members()) {
      const float time = KeyReader::TimeOf(member, clip.duration);
      if (time > clip.duration) member.Fail("the event comes after the end of the clip");
      for (const Node& name : OneOrMany(member)) events.push_back({time, name.Text()});
    }
  }
  // The sort is stable, so events at the same moment stay in the order chain, overlays, written.
  std::ranges::stable_sort(events, {}, &ClipEvent::time);
  return events;
}

}  // namespace

// The fields of a clip that is written as a map.
struct ClipReader::Written {
  void Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("speed", speed);
    fields.Optional("repeat", repeat);
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("with", with);
    fields.Optional("keys", keys);
    fields.Optional("ease", ease);
    fields.Optional("events", events);
    fields.Optional("blend", blend);
    fields.Optional("release", release);
  }

  Node clip;
  float speed = 1;
  int repeat = 1;
  float from = 0;
  std::optional<float> to;
  float delay = 0;
  std::optional<float> duration;
  bool loop = false;
  Node with;
  Node keys;
  Ease ease = KeyReader::Timing().ease;
  Node events;
  std::optional<float> blend;
  std::optional<bool> release;
};

void ClipReader::AddPoses(const Node& poses) {
  for (const Node& pose : poses.Members()) {
    reader.Within(pose.key, pose, [&] { library.AddPose(pose.key, keyReader.ReadPose(pose)); });
  }
}

void ClipReader::AddClips(const Node& clips) {
  pending = &clips;
  for (const Node& member : clips.Members()) {
    // A clip that an earlier member builds on has been defined by now and must not be read again.
    if (!library.Owns(member.key)) Define(member);
  }
  pending = nullptr;
}

ClipPtr ClipReader::Read(const Node& node) {
  if (node.IsScalar()) return Find(node);
  Written written;
  if (node.IsList()) {
    written.clip = node;
  } else {
    reader.Read(node, written);
  }
  return Build(node, written);
}

// Inside its own definition, a name stands for the shared clip that it hides.
ClipPtr ClipReader::Find(const Node& name) {
  // Defining a name that is under way again would never end. It goes straight to the lookup
  // instead, so "walk" inside "walk" gets the base's clip or fails.
  const bool circular = underWay.contains(name.text);
  const Node* member = pending ? pending->Find(name.text) : nullptr;
  if (member && !circular && !library.Owns(name.text)) Define(*member);

  if (ClipPtr clip = library.FindClip(name.text)) return clip;
  if (circular) name.Fail(fmt::format("the clip \"{}\" is built on itself", name.text));
  name.Fail(fmt::format("no clip \"{}\"", name.text));
}

// A broken clip is added empty, so that its fault is reported once and not by all that build on it.
void ClipReader::Define(const Node& member) {
  ClipPtr clip = std::make_shared<Clip>();
  underWay.insert(member.key);
  reader.Within(member.key, member, [&] { clip = Read(member); });
  underWay.erase(member.key);
  library.AddClip(member.key, std::move(clip));
}

ClipPtr ClipReader::Build(const Node& node, const Written& written) {
  Clip clip{.chain = BuildChain(node, written)};
  const bool builtOnOthers = !clip.chain.parts.empty();
  // A chain starts like its first part and ends like its last, so the blend is inherited from the
  // one and the release from the other.
  clip.blend = written.blend.value_or(builtOnOthers ? clip.chain.parts.front()->blend : Clip::kDefaultBlend);
  clip.release = written.release.value_or(builtOnOthers && clip.chain.parts.back()->release);
  clip.duration = written.duration.value_or(NaturalDuration(clip.chain, written.keys, written.events));
  if (clip.duration < 0 || clip.blend < 0) node.Fail("a time cannot be negative");

  for (const Node& overlay : OneOrMany(written.with)) clip.overlays.push_back(Read(overlay));
  if (written.loop && clip.chain.PassSeconds() > 0) {
    // Fills what the delay leaves of the duration, in place of `repeat`: 3 seconds with a delay of
    // 1 and passes of 0.5 make 4 passes.
    clip.chain.passes = std::max(clip.duration - clip.chain.delay, 0.0f) / clip.chain.PassSeconds();
  }
  if (clip.chain.passes > kMostPasses) node.Fail("the clip is repeated too often");

  // Needs the final duration, against which "end" and evenly spread keys are worked out.
  if (!written.keys.IsNull()) clip.lines = keyReader.ReadLines(written.keys, {clip.duration, written.ease});
  clip.events = GatherEvents(clip, written.events);
  return std::make_shared<Clip>(std::move(clip));
}

Chain ClipReader::BuildChain(const Node& node, const Written& written) {
  if (written.speed <= 0 || written.repeat < 1) node.Fail("speed and repeat must be above zero");
  Chain chain{.delay = written.delay, .speed = written.speed, .passes = static_cast<float>(written.repeat)};
  for (const Node& part : OneOrMany(written.clip)) chain.parts.push_back(Read(part));
  if (chain.parts.empty() &&
      (written.delay != 0 || written.speed != 1 || written.repeat != 1 || written.loop)) {
    node.Fail("delay, speed, repeat and loop need a `clip` to work on");
  }
  chain.from = written.from;
  // The parts must be in the chain by now, as the stretch runs to their end unless `to` is
  // written.
  chain.to = written.to.value_or(chain.PartsDuration());
  if (std::min({chain.delay, chain.from, chain.to}) < 0) node.Fail("a time cannot be negative");
  return chain;
}

}  // namespace morvane
