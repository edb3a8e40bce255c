#pragma once

#include "engine/animation/animator/animator.h"
#include "sdk/foundation/views/base_view.h"
#include "sdk/foundation/views/view_state_behaviours.h"

namespace morvane::sdk {

// A view whose transitions are an animator's states, which carry `OpenBehaviour` and `CloseBehaviour`.
// Without an animator it gives its content root the one in "SampleAnimController". Closing leaves the content
// on.
class AnimatedView : public BaseView, public IAnimatedView {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  using BaseView::Open;
  void Open(bool forceOpen);

  // The one that was set, or else the one on the view's own object.
  Ref<Animator> CachedAnimator();

  void OnOpenAnimationStart() override { OnOpenBegin.Raise(); }
  void OnOpenAnimationEnd() override { OnOpenComplete(); }
  void OnCloseAnimationStart() override { OnCloseBegin.Raise(); }
  void OnCloseAnimationEnd() override { OnCloseComplete(); }

 protected:
  void SetUp() override;
  void InitiateOpen() override;
  void InitiateClose() override { SetTrigger(false); }
  void InitiateReset() override { ResetAnimation(idleStateName); }

  void SetTrigger(bool open);
  void ResetAnimation(const std::string& entryState);

 private:
  std::string openTrigger = "Open";
  std::string closeTrigger = "Close";
  std::string idleStateName = "Idle";
  Ref<Animator> animatorComp;
};

}  // namespace morvane::sdk
