/*
 * Strikes first and decorates afterwards: FinalBlow is called before a routine reaches its first
 * wait, and the waits that follow only time effects against the ending. The delays are fixed
 * numbers, not read from the animation, so a new animation name may call for new delays. A script
 * closes with ActionEnded once its last effect is done, except for the fan, whose loop has no end,
 * and the weight, which carries on through a callback.
 */
#include "engine/scene/event_list.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves that strike at once, and go on playing during the ending.

namespace morvane::game {
namespace {

// The fan blows the target away, and whirls for as long as the level lasts.
class FanAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "targetAnimName", targetAnimName, target);
    fields.Required("thisRenderer", thisRenderer);
    // AnimateFan takes picture 0 without asking and divides by the number of pictures, so an empty
    // list has to be turned down here.
    fields.Required("spritesToAnimate", spritesToAnimate).Check([this] { return CheckSprites(); });
    fields.Optional("spriteChangeTreshold", spriteChangeTreshold);
    fields.Optional("relatedEffect", relatedEffect);
  }

  void Activate() override {
    if (relatedEffect) relatedEffect->SetActive(true);
    FinalBlow(*target, targetAnimName);
    StartRoutine(AnimateFan());
  }

 private:
  std::string CheckSprites() const { return spritesToAnimate.empty() ? "needs a picture" : ""; }

  // The index wraps by remainder: with three pictures it runs 0, 1, 2, and then (2 + 1) % 3 gives
  // 0 again. At the default 0.02 s a picture, such a round takes about 0.06 s, or longer when
  // frames are slower than that. The wait is also what lets the rest of the game run between two
  // turns of this endless loop.
  Routine AnimateFan() {
    currentSpriteIndex = 0;
    while (true) {
      thisRenderer->image = spritesToAnimate.at(currentSpriteIndex);
      co_await Seconds(spriteChangeTreshold);
      currentSpriteIndex = (currentSpriteIndex + 1) % spritesToAnimate.size();
    }
  }

  Ref<InteractiveTarget> target;
  std::string targetAnimName;
  Ref<Sprite> thisRenderer;
  std::vector<Image> spritesToAnimate;
  float spriteChangeTreshold = 0.02f;
  Ref<SceneObject> relatedEffect;

  size_t currentSpriteIndex = 0;
};

// A second into the ending, its effect shows.
class Level147_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Required("effecToBeActivated", effecToBeActivated);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  // The item's own picture is not hidden here, and the effect is left on once it shows.
  Routine DestroySign() {
    FinalBlow(*target, dieAnim);
    co_await Seconds(1);
    effecToBeActivated->SetActive(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die";
  Ref<SceneObject> effecToBeActivated;
};

// The petrol can stays in the scene for as long as it pours.
class Level176_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("dieAnim", dieAnim, target);
    fields.Required("otherBenzin", otherBenzin);
  }

  void Activate() override {
    DisableCurrentRenderer();
    StartRoutine(DestroySign());
  }

 private:
  Routine DestroySign() {
    FinalBlow(*target, dieAnim);
    otherBenzin->SetActive(true);
    // Two seconds after the blow the can goes, whether or not the animation is over.
    co_await Seconds(2);
    otherBenzin->SetActive(false);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die";
  Ref<SceneObject> otherBenzin;
};

// The snowball rolls down on the singer, and puts an end to the campfire and the song.
class Level198_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetGirl", targetGirl);
    fields.Animation("dieAnim", dieAnim, targetGirl);
    fields.Required("fireToDeactivate", fireToDeactivate);
    fields.Required("notasToDeactivate", notasToDeactivate);
    fields.Required("snowBallToDeactivate", snowBallToDeactivate);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  // The ball goes in the same step as the blow, the fire and the notes together 3.3 s later.
  Routine DestroySign() {
    DisableCurrentRenderer();
    FinalBlow(*targetGirl, dieAnim);
    snowBallToDeactivate->SetActive(false);
    co_await Seconds(3.3f);
    fireToDeactivate->SetActive(false);
    notasToDeactivate->SetActive(false);
    ActionEnded();
  }

  Ref<InteractiveTarget> targetGirl;
  std::string dieAnim = "anim02_die";
  Ref<SceneObject> fireToDeactivate;
  Ref<SceneObject> notasToDeactivate;
  Ref<SceneObject> snowBallToDeactivate;
};

// The target drinks up, and then breathes fire.
class Level213_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Required("fireFX", fireFX);
    fields.Animation("endAnimName", endAnimName, target);
  }

  void Activate() override { StartRoutine(WaitForDieAnimation()); }

 private:
  Routine WaitForDieAnimation() {
    DisableCurrentRenderer();
    FinalBlow(*target, endAnimName);
    // Another endAnimName with a longer or shorter drink needs another wait here, or the fire
    // comes at the wrong moment.
    co_await Seconds(2.5f);
    fireFX->SetActive(true);
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  Ref<SceneObject> fireFX;
  std::string endAnimName = "anim02_die_drinking";
};

// One weight too many. A second after the ending, a man strolls past. The item is never handed back.
class Level26_WeightAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "endAnimName", endAnimName, target);
    // The man is no target of his own: his walk is an animation of the same target, and SideStep
    // plays it there.
    RequiredAnimation(fields, "manWalkingAnimName", manWalkingAnimName, target);
    // The content's name onDieAnimEnd fills the list onDieAnimEndCalls. The member that is called
    // onDieAnimEnd is a separate event, which takes its handler from OnEnable.
    fields.Optional("onDieAnimEnd", onDieAnimEndCalls);
  }

  void Activate() override { AddWeight(); }

 private:
  // Paired with the removal in OnDisable, so that switching the item off and on does not leave the
  // handler in twice, which would start two strolls.
  void OnEnable() override { onDieAnimEnd.Add(this, &Level26_WeightAction::DieAnimEnd); }

  void OnDisable() override { onDieAnimEnd.Remove(this, &Level26_WeightAction::DieAnimEnd); }

  void AddWeight() {
    DisableCurrentRenderer();
    // The level's own calls come first: the handler joins the list only when the component is enabled.
    FinalBlow(*target, endAnimName, Callback<>(this, [this, handlers = onDieAnimEnd.Handlers()] {
      onDieAnimEndCalls.Invoke();
      handlers();
    }));
  }

  // A plain handler cannot wait, so the second's pause needs a routine of its own.
  void DieAnimEnd() { StartRoutine(PlayManWalkAnimation()); }

  Routine PlayManWalkAnimation() {
    co_await Seconds(1);
    SideStep(*target, manWalkingAnimName);
  }

  Ref<InteractiveTarget> target;
  std::string endAnimName;
  std::string manWalkingAnimName;

  EventList onDieAnimEndCalls;
  Event<> onDieAnimEnd;
};

// The ending leaves a splash, and then a puddle.
class Level57_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    fields.Animation("zoravAnimName", zoravAnimName, target);
    fields.Required("bloodEffect", bloodEffect);
    fields.Required("bloodPool", bloodPool);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  // The splash shows 2 s after the blow and the puddle at 2.6 s, since the second wait starts
  // where the first one ends.
  Routine DestroySign() {
    DisableCurrentRenderer();
    FinalBlow(*target, zoravAnimName);
    co_await Seconds(2);
    bloodEffect->SetActive(true);
    co_await Seconds(0.6f);
    bloodPool->SetActive(true);
    co_await EndOfFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string zoravAnimName = "anim02_die";
  Ref<SceneObject> bloodEffect;
  Ref<SceneObject> bloodPool;
};

}  // namespace

void RegisterAftermaths(TypeRegistry& types) {
  types.Add<FanAction, Level147_DieAction, Level176_DieAction, Level198_DieAction, Level213_DieAction,
            Level26_WeightAction, Level57_DieAction>();
}

}  // namespace morvane::game
