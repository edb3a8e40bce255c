#include "engine/graphics/trail_renderer.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/props/moving_interactive.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"
#include "game/shell/effects/additional_component_utilities.h"

// Last moves in which the item comes down on the target.

namespace morvane::game {
namespace {

// The shooting star fades into the distance, and comes back much closer. The item is never handed back.
class Level22_FallingStarAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("relatedTarget", relatedTarget);
    fields.Optional("movingInteractive", movingInteractive);
    fields.Required("starTransform", starTransform);
    fields.Required("fallingStar", fallingStar);
    fields.Required("fallingStarPos", fallingStarPos);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, relatedTarget);
    fields.Optional("starAnimTime", starAnimTime);
  }

  void Activate() override { StartRoutine(StarAction()); }

  void Validate() override {
    if (!FindTrail()) throw std::invalid_argument("needs a TrailRenderer on its object or below it");
  }

 private:
  // The check and the routine look alike, so that the trail that passed the check is the one that fades.
  Ref<TrailRenderer> FindTrail() const { return Self().GetInChildren<TrailRenderer>(Search::All); }

  Routine StarAction() {
    trailRenderer = FindTrail();
    if (movingInteractive) movingInteractive->canMove = false;
    LockInput();
    StartRoutine(
        AdditionalComponentUtilities::FadeTrailRenderer(trailRenderer, /*isFadeIn=*/false, starAnimTime));
    tween::Fade(*starTransform, 0, starAnimTime / 2).Delayed(starAnimTime / 2);
    SceneObject& star = starTransform->Self();
    co_await tween::Move(star, star.Position() + Vec3(2, 2, 0), starAnimTime).Eased(Ease::InSine);
    DisableCurrentRenderer();
    co_await Seconds(0.5f);
    FinalBlow(*relatedTarget, dieAnimName);
    tween::Move(*fallingStar, fallingStarPos->Position(), 0.5f).Eased(Ease::Linear);
    co_await EndOfFrame();
  }

  Ref<InteractiveTarget> relatedTarget;
  Ref<MovingInteractive> movingInteractive;
  Ref<Sprite> starTransform;
  Ref<SceneObject> fallingStar;
  Ref<SceneObject> fallingStarPos;
  std::string dieAnimName;
  float starAnimTime = 2;

  Ref<TrailRenderer> trailRenderer;
};

// Each tap lets the spider down further, as a new item. The last one makes the target throw the campfire. A
// thread that hangs from above down to the spider is let out with it.
class Level74_SpiderAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    RequiredIf(fields, "target", target, isLastSpider);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    RequiredUnless(fields, "spiderToBeActivated", spiderToBeActivated, isLastSpider);
    fields.Optional("isLastSpider", isLastSpider);
    RequiredIf(fields, "woods", woods, isLastSpider);
    RequiredIf(fields, "fires", fires, isLastSpider);
    fields.Optional("throwTime", throwTime);
    fields.Optional("throwDelay", throwDelay);
    fields.Optional("thread", thread);
  }

  void Activate() override { StartRoutine(DropDown()); }

 private:
  Routine DropDown() {
    if (thread) {
      const float length = thread->Position().y - Self().Position().y;
      const Vec3 scale = thread->LocalScale();
      if (length > 0)
        tween::Scale(*thread, {scale.x, scale.y * (length + kDrop) / length, scale.z}, kDropTime);
    }
    co_await tween::MoveY(Self(), Self().Position().y - kDrop, kDropTime);
    if (isLastSpider) {
      DisableCurrentRenderer();
      if (thread) thread->SetActive(false);
      FinalBlow(*target, zoravAnimName);
      co_await Seconds(throwDelay);
      Throw(*woods);
      Throw(*fires);
    } else {
      spiderToBeActivated->SetActive(true);
      spiderToBeActivated->SetPosition(Self().Position());
      Self().SetActive(false);
    }
    ActionEnded();
  }

  void Throw(SceneObject& thrown) const {
    tween::MoveX(thrown, -3, throwTime);
    tween::LocalRotate(thrown, {0, 0, 90}, throwTime);
  }

  static constexpr float kDrop = 3;
  static constexpr float kDropTime = 1;

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim03_die_spider";
  Ref<SceneObject> spiderToBeActivated;
  bool isLastSpider = false;
  Ref<SceneObject> woods;
  Ref<SceneObject> fires;
  float throwTime = 0;
  float throwDelay = 0;
  Ref<SceneObject> thread;
};

}  // namespace

void RegisterFromAbove(TypeRegistry& types) {
  types.Add<Level22_FallingStarAction, Level74_SpiderAction>();
}

}  // namespace morvane::game
