/*
 * Ends a level by making the target walk, slide, dance or kick its way into an accident. Each
 * Activate starts one routine, which switches off the item's renderer, locks input, changes the
 * target's animation and moves the target or a prop with tweens. Awaited tweens hold the routine
 * until a movement is over, and the others play alongside the next steps. FinalBlow is timed
 * against those movements, so a changed duration usually means that the waits around it must
 * change too.
 */
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/depth.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves that set the target itself in motion.

namespace morvane::game {
namespace {

// The marksman follows his board to a worse place, and shoots the pole down on himself.
class Level19_HitTargetAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("movedTargetBoardObject", movedTargetBoardObject);
    fields.Required("relatedTarget", relatedTarget);
    fields.Required("characterMovePosition", characterMovePosition);
    fields.Required("pole", pole);
    RequiredAnimation(fields, "walkAnimName", walkAnimName, relatedTarget);
    RequiredAnimation(fields, "shootAnimName", shootAnimName, relatedTarget);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, relatedTarget);
  }

  void Activate() override { StartRoutine(MoveTargetBoard()); }

 private:
  Routine MoveTargetBoard() {
    DisableCurrentRenderer();
    LockInput();
    movedTargetBoardObject->SetActive(true);
    NewIdle(*relatedTarget, walkAnimName);
    // Moves the object of the skeleton, not that of the InteractiveTarget. Only x and y come from
    // characterMovePosition, and the depth is set to -0.5.
    co_await tween::Move(relatedTarget->targetSkelanim->Self(), AtDepth(*characterMovePosition, -0.5f), 1)
        .Eased(Ease::Linear);
    NewIdle(*relatedTarget, shootAnimName);
    co_await Seconds(0.75f);
    // The pole trembles between its present angle and 1 degree with no end, so something has to
    // stop it. It starts 0.75 s into the shooting animation and goes on through the blow, for 0.25
    // + 0.75 = 1 s.
    tween::Rotate(*pole, {0, 0, 1}, 0.1f).Loops(Tween::kEndless, LoopType::Yoyo);
    co_await Seconds(0.25f);
    FinalBlow(*relatedTarget, dieAnimName);
    co_await Seconds(0.75f);
    // The endless tremble must be killed before the fall starts, or two tweens would turn the same
    // pole at once.
    tween::Kill(*pole);
    // The fall takes 1 s and is not awaited, so the action ends as the pole begins to tip.
    tween::Rotate(*pole, {0, 0, 100}, 1).Eased(Ease::OutBounce);
    ActionEnded();
  }

  Ref<SceneObject> movedTargetBoardObject;
  Ref<InteractiveTarget> relatedTarget;
  Ref<SceneObject> characterMovePosition;
  Ref<SceneObject> pole;
  std::string walkAnimName;
  std::string shootAnimName;
  std::string dieAnimName;
};

// On the mopped floor the target slides left, then right, then down.
class Level21_MobAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("relatedTarget", relatedTarget);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, relatedTarget);
    RequiredAnimation(fields, "slideAnimName", slideAnimName, relatedTarget);
    fields.Optional("waterEffect", waterEffect);
  }

  void Activate() override { StartRoutine(ActivateMobAction()); }

 private:
  Routine ActivateMobAction() {
    DisableCurrentRenderer();
    LockInput();
    if (waterEffect) waterEffect->SetActive(true);
    NewIdle(*relatedTarget, slideAnimName);
    co_await Slide(/*turn=*/180, /*distance=*/-1.2f, 1);
    // The first slide has to be over, because Slide measures from the current position. A target
    // that starts at x = 0 goes to -1.2, then 2.2 to the right, to 1.0.
    co_await Slide(/*turn=*/0, /*distance=*/2.2f, 1.5f);
    FinalBlow(*relatedTarget, dieAnimName);
    // Here -3 is a height in the parent's space, not a distance to drop. The quick fall goes on
    // beside the start of the 2 s wait.
    tween::LocalMoveY(relatedTarget->Self(), -3, 0.15f);
    co_await Seconds(2);
    ActionEnded();
  }

  // Turns the target at once and returns the running tween, so that the caller can await it. A
  // turn of 180 degrees about the y axis makes it face the other way for the slide to the left.
  Tween Slide(float turn, float distance, float duration) {
    SceneObject& slider = relatedTarget->Self();
    slider.SetLocalEulerAngles({0, turn, 0});
    return tween::MoveX(slider, slider.Position().x + distance, duration).Eased(Ease::Linear);
  }

  Ref<InteractiveTarget> relatedTarget;
  std::string dieAnimName;
  std::string slideAnimName;
  Ref<SceneObject> waterEffect;
};

// The new shoes dance the target across the stage, and onto the trident.
class Level28_Shoes final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("trident", trident).Check([this] { return CheckTrident(); });
    fields.Animation("danceAnimName", danceAnimName, target);
    fields.Animation("endAnimName", endAnimName, target);
  }

  void Activate() override { StartRoutine(Dance()); }

 private:
  // Dance calls ObjectUsed first and goes on turning the trident afterwards, so the trident must
  // outlive its use.
  std::string CheckTrident() const { return trident->destroyAfterUse ? "must have destroyAfterUse off" : ""; }

  Routine Dance() {
    trident->ObjectUsed();
    trident->SetColliderStatus(false);
    DisableCurrentRenderer();
    LockInput();
    MainStep(*target, danceAnimName);
    // The target dances to x = -0.4 wherever it started, always in 1.75 s, so a longer way means a
    // faster dance.
    co_await tween::MoveX(target->Self(), -0.4f, 1.75f).Eased(Ease::Linear);
    tween::Rotate(trident->Self(), {0, 0, -90}, 0.2f).Eased(Ease::OutBack);
    // The blow falls halfway through the trident's 0.2 s swing, which is why the swing is not
    // awaited.
    co_await Seconds(0.1f);
    FinalBlow(*target, endAnimName);
    co_await Seconds(0.5f);
    // The trident turns back 0.5 s after the blow, and the action ends only when it has reached
    // its first angle, 0, again.
    co_await tween::Rotate(trident->Self(), {0, 0, 0}, 0.5f).Eased(Ease::OutBack);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<InteractiveObject> trident;
  std::string danceAnimName = "anim03_shoes";
  std::string endAnimName = "anim04_die";
};

// Cash on the road lures the target in front of a car that does not stop.
class Level34_MoneyAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("cashOnTheRoadImage", cashOnTheRoadImage);
    fields.Required("playerTargetPosOnRoad", playerTargetPosOnRoad);
    fields.Required("car", car);
    fields.Required("target", target);
    fields.Optional("vehicleMoveAmount", vehicleMoveAmount);
    fields.Animation("walkAnim", walkAnim, target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
  }

  void Activate() override { StartRoutine(PlaceCash()); }

 private:
  Routine PlaceCash() {
    DisableCurrentRenderer();
    LockInput();
    cashOnTheRoadImage->SetActive(true);
    target->PlayAnimationForTarget(walkAnim, {.loopTime = 10});
    // The car is not awaited, so it drives while the target walks. Both are speed based, 5 for the
    // car and 3 for the target, so they meet if their distances are in that ratio: 10 and 6 units
    // both take 2 s.
    DriveTo(*car, playerTargetPosOnRoad->Position().x)
        .OnComplete(
            [vehicle = car, amount = vehicleMoveAmount] { ContinueVehicleMovement(*vehicle, amount); });
    co_await tween::Move(target->Self(), Nearer(*playerTargetPosOnRoad, 0.1f), 3)
        .SpeedBased()
        .Eased(Ease::Linear);
    // Triggered by the target reaching its place, not by the car, so the starting positions in the
    // level decide how well the two match.
    FinalBlow(*target, zoravAnimName);
    co_await EndOfFrame();
    ActionEnded();
  }

  // Static, because the cash may be gone by then.
  static void ContinueVehicleMovement(SceneObject& vehicle, float amount) {
    // Subtracting sends the car on to the left. At the same speed and with linear easing it does
    // not slow down at the target: from x = 4 with an amount of 10 it goes to -6 in 2 s.
    DriveTo(vehicle, vehicle.Position().x - amount);
  }

  static Tween DriveTo(SceneObject& vehicle, float x) {
    return tween::MoveX(vehicle, x, 5).SpeedBased().Eased(Ease::Linear);
  }

  Ref<SceneObject> cashOnTheRoadImage;
  Ref<SceneObject> playerTargetPosOnRoad;
  Ref<SceneObject> car;
  Ref<InteractiveTarget> target;
  float vehicleMoveAmount = 10;
  std::string walkAnim = "anim02_walk_loop";
  std::string zoravAnimName = "anim03_die";
};

// The target kicks the ball, and the ladder goes from under them: it tips over, down to where it lies. The
// item is never handed back.
class Level35_BallAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("stairs", stairs);
    fields.Optional("yPosToFall", yPosToFall);
    fields.Optional("fallenAngle", fallenAngle);
    fields.Animation("shotAnimName", shotAnimName, target);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Optional("relatedObjectCol", relatedObjectCol);
  }

  void Activate() override { StartRoutine(ShootBall()); }

 private:
  Routine ShootBall() {
    DisableCurrentRenderer();
    LockInput();
    if (relatedObjectCol) relatedObjectCol->Destroy();
    MainStep(*target, shotAnimName);
    co_await Seconds(0.8f);
    // Turn and drop share one duration and one easing, so the ladder tips and sinks in step.
    // Awaiting the drop alone is enough, and the blow falls 0.8 + 0.5 = 1.3 s after the kick
    // begins.
    tween::Rotate(*stairs, {0, 0, fallenAngle}, 0.5f).Eased(Ease::InQuad);
    co_await tween::LocalMoveY(*stairs, yPosToFall, 0.5f).Eased(Ease::InQuad);
    FinalBlow(*target, dieAnim);
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> stairs;
  // A height in the space of the ladder's parent, and an end position rather than a distance.
  float yPosToFall = -7.85f;
  float fallenAngle = 25;
  std::string shotAnimName = "anim02_ball";
  std::string dieAnim = "anim03_die";
  Ref<BoxCollider> relatedObjectCol;
};

}  // namespace

void RegisterLuredTargets(TypeRegistry& types) {
  types.Add<Level19_HitTargetAction, Level21_MobAction, Level28_Shoes, Level34_MoneyAction,
            Level35_BallAction>();
}

}  // namespace morvane::game
