#pragma once

#include "engine/scene/component.h"

namespace morvane {

// A component that moves other objects in the frame's animation phase. One that is switched on during that
// phase still gets a step before the frame is drawn, so that nothing shows for a frame as it was authored.
class AnimationDriver : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  virtual void Advance(float seconds) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Animate();
  void LateUpdate() final;

  bool unscaled = false;
  bool stepped = false;
};

}  // namespace morvane
