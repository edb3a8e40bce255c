#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clips/animation_state.h"
#include "engine/animation/direction/animation_driver.h"
#include "engine/animation/direction/extension.h"
#include "engine/animation/direction/scene_channels.h"
#include "engine/scene/event_list.h"

namespace morvane {

class Animator;

// Code that goes with one state of one animator. The game derives its own kinds.
class StateBehaviour : public Extension {
 public:
  virtual void OnStateEnter(Animator&) {}

  // `normalizedTime` counts the passes of the state's clip: it reaches 1 when the first is over, and goes on.
  virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) {}

  virtual void OnStateExit(Animator&) {}
};

// A state machine whose states play clips on scene objects. It starts over in its first state whenever it is
// switched on. Changes of state take effect in the next animation phase.
class Animator final : public AnimationDriver {
 public:
  Animator();

  void Describe(Fields& fields) override;
  void Validate() override;

  // A trigger stays set until a transition has used it, and a flag until it is cleared.
  void SetTrigger(const std::string& name) { Set(name, Parameter::Trigger); }
  void ResetTrigger(const std::string& name) { parameters.erase(name); }
  void SetBool(const std::string& name, bool value) {
    value ? Set(name, Parameter::Flag) : ResetTrigger(name);
  }
  bool HasParameter(std::string_view name) const;

  // Goes to the beginning of that state without a blend. Throws when there is no such state.
  void Play(const std::string& state);
  bool HasState(std::string_view name) const { return FindState(name) != nullptr; }

  // Empty before the first step.
  std::string CurrentState() const { return current ? current->name : ""; }

 private:
  enum class Parameter { Trigger, Flag };

  // The state to go to, by the parameter that leads there.
  using Transitions = std::map<std::string, std::string, std::less<>>;

  struct State {
    std::string name;
    bool loop = false;
    std::string next;
    Transitions when;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  };

  // All that is read from the field `states`.
  struct Machine {
    std::vector<State> states;
    SceneChannels channels;
    ClipLibrary clips;
  };
  friend struct Codec<Machine>;

  void OnDisable() override;
  void Advance(float seconds) override;

  void Set(const std::string& name, Parameter kind);
  const State* FindState(std::string_view name) const;
  const State* TakeTransition();
  void Enter(const State& state, bool blend);
  void OnClipEvent(const TrackEntry& entry, const EventDefinition& event);

  Machine machine;
  Transitions fromAnyState;
  std::map<std::string, EventList> events;

  AnimationState playing{machine.clips};
  std::map<std::string, Parameter> parameters;
  const State* current = nullptr;
  const State* requested = nullptr;
};

}  // namespace morvane
