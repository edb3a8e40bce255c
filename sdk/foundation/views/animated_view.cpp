/*
 * Runs a view's opening, closing and reset through an animator. SetUp settles which animator that
 * is, and the commands set its triggers or play its idle state. The overrides for the start and
 * end of each animation then tell the view how far a transition has come.
 */
#include "sdk/foundation/views/animated_view.h"

#include "engine/content/content_library.h"

namespace morvane::sdk {
namespace {

// The sample's clips move the object that its animator is on, and nothing else.
Ref<Animator> AddSampleAnimator(SceneObject& object) {
  const Node sample = ContentLibrary::Current().ReadDocument("SampleAnimController");
  const Node* fields = sample.Find("Animator");
  if (!fields) sample.Fail("has no Animator");

  const Ref<Animator> animator = object.Add<Animator>();
  Reader reader;
  reader.SetResolver([&object](std::string_view) { return std::vector<Object*>{&object}; });
  reader.ReadObject(*fields, *animator);
  reader.Finish();
  return animator;
}

}  // namespace

void AnimatedView::Describe(Fields& fields) {
  BaseView::Describe(fields);
  fields.Optional("openTrigger", openTrigger);
  fields.Optional("closeTrigger", closeTrigger);
  fields.Optional("idleStateName", idleStateName);
  fields.Optional("animatorComp", animatorComp);
}

void AnimatedView::Validate() {
  // Runs SetUp if it has not run yet, which fills animatorComp before it is used below.
  BaseView::Validate();
  if (!animatorComp->HasState(idleStateName))
    throw std::invalid_argument("the animator has no state " + idleStateName);
  for (const std::string& trigger : {openTrigger, closeTrigger}) {
    if (!animatorComp->HasParameter(trigger))
      throw std::invalid_argument("the animator has no trigger " + trigger);
  }
}

void AnimatedView::SetUp() {
  BaseView::SetUp();
  SetInputLock(false);
  SetBgLock(false);
  // The order of preference is the animator that was set, one on the view's own object, one on the
  // content root, and last the sample's.
  if (!CachedAnimator()) animatorComp = contentRoot->Get<Animator>();
  if (!animatorComp) animatorComp = AddSampleAnimator(*contentRoot);
}

void AnimatedView::Open(bool forceOpen) {
  if (forceOpen) ResetView();
  Open();
}

Ref<Animator> AnimatedView::CachedAnimator() {
  if (!animatorComp) animatorComp = Self().Get<Animator>();
  return animatorComp;
}

void AnimatedView::InitiateOpen() {
  SetContentEnabled(true);
  SetTrigger(true);
}

void AnimatedView::SetTrigger(bool open) {
  if (!CachedAnimator()) return;
  animatorComp->SetTrigger(open ? openTrigger : closeTrigger);
  // Drops an opposite trigger that is still pending, which could otherwise start the reverse
  // transition later.
  animatorComp->ResetTrigger(open ? closeTrigger : openTrigger);
}

void AnimatedView::ResetAnimation(const std::string& entryState) {
  if (!CachedAnimator()) return;
  // Neither trigger may stay pending, or it could pull the animator out of the state played next.
  animatorComp->ResetTrigger(openTrigger);
  animatorComp->ResetTrigger(closeTrigger);
  animatorComp->Play(entryState);
}

}  // namespace morvane::sdk
