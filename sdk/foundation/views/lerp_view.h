#pragma once

#include "sdk/foundation/views/base_view.h"

namespace morvane::sdk {

// A view whose open amount moves between 0 and 1 in real time, with both blockers on meanwhile. A command
// that interrupts another goes on from the amount shown. On an object that is off, it ends at once.
class LerpView : public BaseView {
 public:
  void Describe(Fields& fields) override;

  float Duration() const { return duration; }
  float CurrentOpenAmount() const { return currentOpenAmount; }

 protected:
  // What is shown for an open amount.
  virtual float Evaluate(float lerp) const = 0;

  // Shows what `Evaluate` gave.
  virtual void Show(float value) = 0;

  void SetOpen(float lerp);
  void SetClose(float lerp) { SetOpen(1 - lerp); }

  void InitiateOpen() override;
  void InitiateClose() override;
  void InitiateReset() override;

 private:
  void Begin(bool opening);
  Routine Transition(bool opening);
  void Finish(bool opened);
  void SetLocks(bool locked);

  float duration = 0.5f;
  float currentOpenAmount = 0;
  RoutineHandle transition;
};

}  // namespace morvane::sdk
