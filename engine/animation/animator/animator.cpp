/*
 * Reads a state machine from content and moves it on with each `Advance`. `Play` and the
 * parameters only leave requests; `Advance` enters the requested state, follows at most one
 * transition, moves the clips on, writes the pose and then updates the behaviours. `current` and
 * `requested` point into `machine.states`, so that vector must not grow or be reordered once the
 * animator runs.
 */
#include "engine/animation/animator/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/node_codec.h"
#include "engine/core/log.h"

namespace morvane {

template <>
struct Codec<Animator::Machine> {
  static void Read(const Node& node, Animator::Machine& machine, Reader& reader) {
    // `Advance` starts in the first state, so there must be one, and the order in the content
    // matters.
    if (node.Members().empty()) node.FailExpecting("at least one state");
    for (const Node& member : node.children) {
      reader.Within(member.key, member, [&] { ReadState(member, machine, reader); });
    }
  }

  static void ReadState(const Node& node, Animator::Machine& machine, Reader& reader) {
    Animator::State& state = machine.states.emplace_back(Animator::State{node.key});
    // A state without `clip` keeps this empty map, so a clip is still added under its name.
    // `SetAnimation` throws for a name that has none.
    Node clip{Node::Kind::Map};
    Fields fields;
    fields.Optional("clip", clip);
    fields.Optional("loop", state.loop);
    fields.Optional("next", state.next);
    fields.Optional("when", state.when);
    fields.Optional("behaviours", state.behaviours);
    reader.ReadFields(node, fields);
    machine.clips.AddClip(state.name, machine.channels.ReadClip(clip, reader));
  }
};

Animator::Animator() {
  playing.onEvent.Add(this, &Animator::OnClipEvent);
}

void Animator::Describe(Fields& fields) {
  AnimationDriver::Describe(fields);
  fields.Required("states", machine);
  fields.Optional("when", fromAnyState);
  fields.Optional("events", events);
  fields.Method("SetTrigger", this, &Animator::SetTrigger);
  fields.Method("Play", this, &Animator::Play);
}

// A wrong name is reported here because it would be silent later: a transition to a missing state
// finds null and does not happen.
void Animator::Validate() {
  const auto require = [this](const std::string& name) {
    if (!HasState(name)) throw std::invalid_argument(fmt::format("no state \"{}\"", name));
  };
  for (const auto& [parameter, state] : fromAnyState) require(state);
  for (const State& state : machine.states) {
    if (!state.next.empty()) require(state.next);
    for (const auto& [parameter, next] : state.when) require(next);
  }
  for (const auto& [name, calls] : events) {
    if (!machine.clips.FindEvent(name))
      throw std::invalid_argument(fmt::format("no clip raises \"{}\"", name));
  }
}

bool Animator::HasParameter(std::string_view name) const {
  return fromAnyState.contains(name) || std::ranges::any_of(machine.states, [name](const State& state) {
           return state.when.contains(name);
         });
}

void Animator::Play(const std::string& state) {
  requested = FindState(state);
  if (!requested) throw std::invalid_argument(fmt::format("{} has no state \"{}\"", Label(), state));
}

// The parameters go too, so nothing set before carries over into the next start. `OnStateExit` is
// not called.
void Animator::OnDisable() {
  AnimationDriver::OnDisable();
  playing.ClearTracks();
  parameters.clear();
  current = nullptr;
  requested = nullptr;
}

// Any call to a behaviour or an event's handler may switch the animator off, which clears `current`.
void Animator::Advance(float seconds) {
  if (machine.states.empty()) return;
  if (!current && !requested) requested = &machine.states.front();
  // The request is cleared before `Enter` runs, so a `Play` from a behaviour in there is kept for
  // the next step.
  if (requested) Enter(*std::exchange(requested, nullptr), false);
  if (const State* next = TakeTransition()) Enter(*next, true);

  playing.Advance(seconds);
  if (!current) return;
  Pose pose = machine.channels.RestPose();
  playing.Apply(pose);
  machine.channels.Write(pose);

  const Ref<TrackEntry> entry = playing.Current(0);
  if (!entry) return;
  // A loop of 2 seconds at age 5 gives 2.5. A clip of no length counts as played once, which
  // avoids dividing by zero.
  const float normalizedTime = entry->Duration() > 0 ? entry->Age() / entry->Duration() : 1;
  for (const auto& behaviour : current->behaviours) behaviour->OnStateUpdate(*this, normalizedTime);
}

void Animator::Set(const std::string& name, Parameter kind) {
  if (!HasParameter(name)) Log::Warn("{} has no parameter \"{}\"", Label(), name);
  parameters[name] = kind;
}

const Animator::State* Animator::FindState(std::string_view name) const {
  const auto found = std::ranges::find(machine.states, name, &State::name);
  return found == machine.states.end() ? nullptr : &*found;
}

// A state is never left for itself, or a flag would restart it on every frame.
const Animator::State* Animator::TakeTransition() {
  if (!current) return nullptr;
  // The state's own transitions go before those from any state, and each map is walked in the
  // order of parameter names. With "hit" and "jump" set in the same map, "hit" is taken and "jump"
  // stays set.
  for (const Transitions* transitions : {&current->when, &std::as_const(fromAnyState)}) {
    for (const auto& [name, state] : *transitions) {
      const auto parameter = parameters.find(name);
      if (parameter == parameters.end() || state == current->name) continue;
      if (parameter->second == Parameter::Trigger) parameters.erase(parameter);
      return FindState(state);
    }
  }
  const Ref<TrackEntry> entry = playing.Current(0);
  // A missing entry is one that finished and was let go, so it counts as finished. A looping clip
  // never finishes, so its state does not move on to `next`.
  return !entry || entry->Finished() ? FindState(current->next) : nullptr;
}

void Animator::Enter(const State& state, bool blend) {
  if (current) {
    for (const auto& behaviour : current->behaviours) behaviour->OnStateExit(*this);
  }
  if (!Live()) return;
  if (!blend) {
    playing.ClearTracks();
    machine.channels.Forget();
  }
  current = &state;
  playing.SetAnimation(0, state.name, state.loop);
  // This goes by `state` because an `OnStateEnter` that switches the animator off clears `current`
  // during the loop.
  for (const auto& behaviour : state.behaviours) behaviour->OnStateEnter(*this);
}

void Animator::OnClipEvent(const TrackEntry&, const EventDefinition& event) {
  if (const auto found = events.find(event.name); found != events.end()) found->second.Invoke();
}

}  // namespace morvane
