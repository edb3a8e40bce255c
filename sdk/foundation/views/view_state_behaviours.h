#pragma once

#include "engine/animation/animator/animator.h"

namespace morvane::sdk {

// What an animator's states tell a view.
class IAnimatedView {
 public:
  virtual ~IAnimatedView() = default;
  virtual void OnOpenAnimationStart() = 0;
  virtual void OnOpenAnimationEnd() = 0;
  virtual void OnCloseAnimationStart() = 0;
  virtual void OnCloseAnimationEnd() = 0;
};

// Tells the nearest view at or above the animator that its state has begun, and then once that it is over:
// after its first pass, or when it is left before that.
class ViewStateBehaviour : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator, float normalizedTime) override;
  void OnStateExit(Animator&) override { Complete(); }

 protected:
  using Notification = void (IAnimatedView::*)();

  ViewStateBehaviour(Notification started, Notification ended) : started(started), ended(ended) {}

 private:
  void Complete();

  Notification started;
  Notification ended;
  Ref<IAnimatedView> attachedView;
  bool isComplete = true;
};

// For the state that opens the view.
class OpenBehaviour final : public ViewStateBehaviour {
 public:
  OpenBehaviour()
      : ViewStateBehaviour(&IAnimatedView::OnOpenAnimationStart, &IAnimatedView::OnOpenAnimationEnd) {}
};

// For the state that closes it.
class CloseBehaviour final : public ViewStateBehaviour {
 public:
  CloseBehaviour()
      : ViewStateBehaviour(&IAnimatedView::OnCloseAnimationStart, &IAnimatedView::OnCloseAnimationEnd) {}
};

}  // namespace morvane::sdk
