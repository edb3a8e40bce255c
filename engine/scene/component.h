#pragma once

#include <cstdint>
#include <string>

#include "engine/content/described.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace morvane {

class SceneObject;

// A piece of behaviour on a scene object. The engine makes its lifecycle calls, logs what they throw and goes
// on. The constructor only sets defaults: the object and the fields are there from `Awake` on.
class Component : public Described {
 public:
  // The scene object that this sits on.
  SceneObject& Self() const { return *object; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);

  // True from `OnEnable` to `OnDisable`: enabled, on an object that is active.
  bool Live() const { return live; }

  // Takes effect at the end of the frame. From now on searches skip it.
  void Destroy();
  bool Doomed() const;

  // Runs the first step at once. The routine stops when this component is destroyed or its object is
  // switched off, but not when it is merely disabled. On an object that is off, nothing is started.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  std::string Label() const override;
  Fields AllFields() final;

 protected:
  // Once, when its object is first active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}

  // Once, while it is live, before its first update.
  virtual void Start() {}

  virtual void OnDisable() {}

  // Only if it woke.
  virtual void OnDestroy() {}

  // To every woken component of an active object. Focus is also reported once at launch.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  // The steps of each frame. One that a component leaves as it is costs it nothing from its first frame on:
  // these are called for it once and never again. They are private so that no override calls them.
  virtual void FixedUpdate() { leaves |= kLeavesFixedUpdate; }
  virtual void Update() { leaves |= kLeavesUpdate; }
  virtual void LateUpdate() { leaves |= kLeavesLateUpdate; }

  // Makes the calls that bring the component in line with its flag and its object. Calls may change either,
  // and come back here.
  void Refresh();
  void Call(void (Component::*step)());

  SceneObject* object = nullptr;
  bool enabled = true;
  bool woken = false;
  bool live = false;
  bool started = false;
  bool doomed = false;
  bool hasRoutines = false;
  // The steps that it has been found to leave as they are.
  static constexpr uint8_t kLeavesFixedUpdate = 1;
  static constexpr uint8_t kLeavesUpdate = 2;
  static constexpr uint8_t kLeavesLateUpdate = 4;
  uint8_t leaves = 0;
};

}  // namespace morvane
