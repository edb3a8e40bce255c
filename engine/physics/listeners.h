#pragma once

// A component implements these to hear what happens to the colliders on its own object.
namespace morvane {

class Collider;

// Hears when two colliders begin to overlap and either is a trigger. Neither needs a rigid body.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
};

// Hears when two solid colliders meet and either belongs to a dynamic body.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(Collider& other) = 0;
};

// Hears a finger land on the collider, unless the UI is in the way, and then that finger lift, wherever it is
// and even if the collider has been disabled since.
class IPointerListener {
 public:
  virtual ~IPointerListener() = default;
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;
};

}  // namespace morvane
