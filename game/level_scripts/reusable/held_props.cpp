#include "engine/physics/listeners.h"
#include "engine/tween/tween_animation.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_scripts/families.h"

// What reacts to being held, whether or not that comes to a move.

namespace morvane::game {
namespace {

// Pauses an object's `TweenAnimation` while a finger is on this collider, or plays one that was paused.
class StopStartTweenAnim final : public Component, public IPointerListener {
 public:
  void Describe(Fields& fields) override {
    fields.Required("sceneObjectHasAnimation", sceneObjectHasAnimation);
  }

  void OnPointerDown() override {
    if (tweenAnimation) tweenAnimation->TogglePause();
  }

  void OnPointerUp() override {
    if (tweenAnimation) tweenAnimation->TogglePause();
  }

 private:
  void Awake() override { tweenAnimation = sceneObjectHasAnimation->Get<TweenAnimation>(); }

  Ref<SceneObject> sceneObjectHasAnimation;

  Ref<TweenAnimation> tweenAnimation;
};

// Hears when an item with its own object's name is picked up or let go.
class HoldListener : public Component {
 protected:
  virtual void OnHold(bool isHeld) = 0;

 private:
  void OnEnable() override {
    EventManager::IsInteractableObjectHolding.Add(this, [this](bool isHeld, const std::string& name) {
      if (name == Self().Name()) OnHold(isHeld);
    });
  }

  void OnDisable() override { EventManager::IsInteractableObjectHolding.RemoveAll(this); }
};

// The mop's head is hidden in its bucket, except while the mop is held.
class Level177_MopDisplayController final : public HoldListener {
 public:
  void Validate() override {
    if (!Self().Get<Sprite>()) throw std::invalid_argument("needs a Sprite on its object");
  }

 private:
  void Awake() override { spriteRenderer = Self().Get<Sprite>(); }

  void OnHold(bool isHeld) override {
    spriteRenderer->maskInteraction = isHeld ? MaskInteraction::None : MaskInteraction::VisibleOutsideMask;
  }

  Ref<Sprite> spriteRenderer;
};

// Snaps its object back to where it began whenever the player lets go of it.
class ObjectPositionRemainder final : public HoldListener {
 private:
  void Awake() override { initalLocalPos = Self().LocalPosition(); }

  void OnHold(bool isHeld) override {
    if (!isHeld) Self().SetLocalPosition(initalLocalPos);
  }

  Vec3 initalLocalPos{0};
};

}  // namespace

void RegisterHeldProps(TypeRegistry& types) {
  types.Add<StopStartTweenAnim, Level177_MopDisplayController, ObjectPositionRemainder>();
}

}  // namespace morvane::game
