/*
 * Fills the start-up bar in small ticks until CompleteProgress is called, then hides the panel.
 * One routine does the moving and looks at isCompleted on each tick, so finishing is a request
 * that takes effect at the next tick. isStarted keeps a second such routine from running beside
 * the first.
 */
#include "game/shell/boot/simulated_loading_bar.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_image.h"

namespace morvane::game {
namespace {

constexpr float kTick = 0.02f;
constexpr float kWaitingLimit = 0.95f;
constexpr float kFinishingStep = 0.2f;

}  // namespace

void SimulatedLoadingBar::Describe(Fields& fields) {
  fields.Required("bgTransform", bgTransform);
  fields.Optional("dummyBanner", dummyBanner);
  fields.Required("simProgressImage", simProgressImage);
  fields.Optional("totalTime", totalTime);
  fields.Method("ContinueButtonPressed", this, &SimulatedLoadingBar::ContinueButtonPressed);
}

void SimulatedLoadingBar::Awake() {
  if (!ClaimInstance()) return;
  Self().KeepAcrossScenes();
  if (dummyBanner) dummyBanner->SetActive(false);
}

void SimulatedLoadingBar::StartSimulatedProgress() {
  if (isStarted) return;
  // Cleared on each start, so a CompleteProgress from before it does not count.
  isCompleted = false;
  isStarted = true;
  ResetBar();
  bgTransform->SetActive(true);
  StartRoutine(SimulatedBarUpdate());
}

void SimulatedLoadingBar::ContinueButtonPressed() {
  StartRoutine(DelayAndQuitLoadingPanel());
}

Routine SimulatedLoadingBar::SimulatedBarUpdate() {
  while (true) {
    if (isCompleted) {
      ShowProgress(currentProgress + kFinishingStep);
    } else if (currentProgress < kWaitingLimit) {
      // With totalTime at 10 a tick adds 0.002, so the bar reaches its waiting limit after about
      // 9.5 seconds and stands there until it is completed.
      ShowProgress(currentProgress + kTick / totalTime);
    }
    if (currentProgress >= 1) break;
    co_await RealSeconds(kTick);
  }
  isStarted = false;
  StartRoutine(DelayAndQuitLoadingPanel());
}

Routine SimulatedLoadingBar::DelayAndQuitLoadingPanel() {
  co_await Seconds(0.5f);
  ResetBar();
  bgTransform->SetActive(false);
}

void SimulatedLoadingBar::ShowProgress(float progress) {
  currentProgress = std::min(progress, 1.0f);
  simProgressImage->fillAmount = currentProgress;
}

}  // namespace morvane::game
