/*
 * Starts a shot at the moment when the target's animation fires a chosen event. CuedAction finds
 * the skeleton when it is enabled, and AwaitCue subscribes to its events and calls back once. The
 * two actions lock input, subscribe and only then set off the animation, so that an early event is
 * not missed. Level11_Action can also run without an event, while Level66_SelfShotAction insists
 * on one.
 */
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/skeleton_event_listener.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_scripts/common/depth.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/common/shots.h"
#include "game/level_scripts/families.h"

namespace morvane::game {
namespace {

// A script that waits for one event of its target's animation.
class CuedAction : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("targetSkelAnim", targetSkelAnim);
    fields.Required("target", target);
    fields.Optional("triggerEventName", triggerEventName).Check([this] { return CheckEvent(); });
  }

 protected:
  // Runs `onCue` the next time that the event fires, and never again.
  void AwaitCue(Callback<> onCue) {
    eventData = targetSkelAnim->FindEvent(triggerEventName);
    targetSkelAnim->State().onEvent.Add(this, [this, onCue](const TrackEntry&, const EventDefinition& event) {
      // Compares addresses, not names, with the definition that FindEvent returned. Other events
      // leave the subscription as it is.
      if (&event != eventData) return;
      Log::Info("{}", event.name);
      targetSkelAnim->State().onEvent.RemoveAll(this);
      onCue();
    });
  }

  Ref<Skeleton> targetSkelAnim;  // By default the one on the target's object.
  Ref<InteractiveTarget> target;
  std::string triggerEventName;

 private:
  void OnEnable() override {
    // Stores the fallback, so that AwaitCue and the derived classes can use the field directly. A
    // missing skeleton is only logged here, and AwaitCue does not test for it.
    targetSkelAnim = FindSkeleton();
    if (!targetSkelAnim) Log::Warn("The target has no skeleton animation for {}", Self().Name());
  }

  Ref<Skeleton> FindSkeleton() const {
    return targetSkelAnim ? targetSkelAnim : target->Self().Get<Skeleton>();
  }

  std::string CheckEvent() const {
    // Goes through FindSkeleton and not the field, so the check also works before OnEnable has
    // filled the field in. An empty event name passes, and each derived class decides in Validate
    // what that means.
    if (!FindSkeleton()) return "there is no skeleton to listen to";
    if (triggerEventName.empty() || FindSkeleton()->HasEvent(triggerEventName)) return "";
    return fmt::format("the skeleton has no event \"{}\"", triggerEventName);
  }

  const EventDefinition* eventData = nullptr;
};

// The sling's ball smashes its way round the room, and the last vase lands on the target. Without an event
// to wait for, it flies at once.
class Level11_Action final : public CuedAction {
 public:
  void Describe(Fields& fields) override {
    CuedAction::Describe(fields);
    fields.Animation("initialAnimName", initialAnimName, target);
    RequiredAnimation(fields, "animNameOnTrigger", animNameOnTrigger, target);
    fields.Required("slingPoint", slingPoint);
    fields.Required("vasePoint", vasePoint);
    fields.Required("slingBall", slingBall);
    fields.Required("movePoints", movePoints);
    fields.Required("vaseTrap", vaseTrap);
    fields.Optional("throwSpeed", throwSpeed);
    fields.Optional("vaseFallAnimTime", vaseFallAnimTime);
    fields.Required("breakClip", breakClip);
    fields.Required("headSmashClip", headSmashClip);
  }

  // Activate loops initialAnimName while it waits for the event, so an event without that
  // animation is refused.
  void Validate() override {
    if (!triggerEventName.empty() && initialAnimName.empty())
      throw std::invalid_argument("a triggerEventName needs an initialAnimName");
  }

  void Activate() override {
    LockInput();
    DisableCurrentRenderer();
    if (triggerEventName.empty()) {
      StartRoutine(ThrowObject());
      return;
    }
    AwaitCue({this, [this] { StartRoutine(ThrowObject()); }});
    DirectLooping(*targetSkelAnim, initialAnimName);
  }

 private:
  Routine ThrowObject() {
    slingBall->SetPosition(AtDepth(*slingPoint, -1));
    slingBall->SetActive(true);
    // Awaited to the end, because the ball is destroyed on the next line and BreakVase still moves
    // it.
    co_await BreakVase();
    slingBall->Destroy();
    SoundManager::Instance()->PlaySoundAction(1, 0.3f, headSmashClip);
    // Turn and fall last equally long, so awaiting the fall covers both. The vase is gone before
    // the blow starts.
    tween::Rotate(*vaseTrap, {0, 0, 30}, vaseFallAnimTime).Eased(Ease::Linear);
    co_await tween::Move(*vaseTrap, Nearer(*vasePoint, 1), vaseFallAnimTime).Eased(Ease::InSine);
    vaseTrap->Destroy();
    FinalBlow(*target, animNameOnTrigger);
    ActionEnded();
  }

  Routine BreakVase() {
    // The ball visits the points in order, and each arrival plays the break sound. At the default
    // speed of 10, points 5 units apart take 0.5 s.
    for (size_t i = 0; i < movePoints.size(); ++i) {
      co_await tween::Move(*slingBall, AtDepth(*movePoints[i], -1), throwSpeed)
          .SpeedBased()
          .Eased(Ease::Linear);
      SoundManager::Instance()->PlaySoundAction(1, 0, breakClip);
      // The point itself is the piece that is flung, which is why this waits until the ball has
      // arrived. Only the second and third points fly off, and a shorter list simply skips them.
      if (i == 1) SendFlying(*movePoints[i], 300, {-10, 2, 0});
      if (i == 2) SendFlying(*movePoints[i], -300, {10, 3, 0});
    }
  }

  static void SendFlying(SceneObject& piece, float angle, Vec3 offset) {
    tween::Rotate(piece, {0, 0, angle}, 20).SpeedBased().Eased(Ease::Linear);
    // The offset counts from where the piece is now. For (-10, 2, 0) the way is about 10.2 units,
    // so at speed 10 it takes about 1 s.
    tween::Move(piece, piece.Position() + offset, 10).SpeedBased().Eased(Ease::Linear);
  }

  std::string initialAnimName;
  std::string animNameOnTrigger;
  Ref<SceneObject> slingPoint;
  Ref<SceneObject> vasePoint;
  Ref<SceneObject> slingBall;
  std::vector<Ref<SceneObject>> movePoints;
  Ref<SceneObject> vaseTrap;
  float throwSpeed = 10;
  float vaseFallAnimTime = 0.3f;
  AudioClip breakClip;
  AudioClip headSmashClip;
};

// The balloons float off, so the next shot bounces back at the marksman. The item is never handed back.
class Level66_SelfShotAction final : public CuedAction {
 public:
  void Describe(Fields& fields) override {
    CuedAction::Describe(fields);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("bulletTemplate", bulletTemplate);
    fields.Required("bulletPos", bulletPos);
    fields.Required("bulletTargetPos", bulletTargetPos);
    fields.Required("balooons", balooons);
    fields.Required("correctBullletTimeListener", correctBullletTimeListener);
  }

  void Validate() override {
    if (triggerEventName.empty()) throw std::invalid_argument("needs a triggerEventName");
  }

  void Activate() override {
    LockInput();
    DisableCurrentRenderer();
    // Removed before the new animation starts, so this listener no longer reacts to the skeleton's
    // events.
    correctBullletTimeListener->Destroy();
    AwaitCue({this, &Level66_SelfShotAction::Shoot});
    FinalBlow(*target, dieAnimName);
    StartRoutine(CutBalooon());
  }

 private:
  void Shoot() {
    const Ref<SceneObject> bullet = LoadBullet(bulletTemplate, *bulletPos);
    // Two yoyo loops take the bullet to bulletTargetPos and back to the muzzle. At speed 15 and
    // 7.5 units apart, each way takes 0.5 s.
    FireBullet(bullet, bulletTargetPos->Position(), 15).Loops(2, LoopType::Yoyo);
  }

  Routine CutBalooon() {
    // Rises to the height y = 10 in 2 s, whatever the starting height. The routine waits one
    // frame, not for the rise.
    tween::MoveY(*balooons, 10, 2);
    co_await EndOfFrame();
  }

  std::string dieAnimName;
  Template bulletTemplate;
  Ref<SceneObject> bulletPos;
  Ref<SceneObject> bulletTargetPos;
  Ref<SceneObject> balooons;
  Ref<SkeletonEventListener> correctBullletTimeListener;
};

}  // namespace

void RegisterCuedShots(TypeRegistry& types) {
  types.Add<Level11_Action, Level66_SelfShotAction>();
}

}  // namespace morvane::game
