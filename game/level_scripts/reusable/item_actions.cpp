/*
 * Offers general effects that a level can attach to an object: recolouring, destroying, calling
 * listed events, and switching objects on or off. They finish in one of two ways. Those built on
 * IObjectActionBase call ActionEnded, while the plain components call HandBackIfItem, which does
 * nothing on an object without an InteractiveObject. An action that skips its closing call would
 * leave the item's use unfinished.
 */
#include "engine/scene/event_list.h"
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/families.h"

// Item actions that belong to no one level.

namespace morvane::game {
namespace {

// For the actions that also work on an object that is no item.
void HandBackIfItem(SceneObject& object) {
  if (const auto item = object.Get<InteractiveObject>()) item->ObjectUsed();
}

void Toggle(SceneObject& object) {
  object.SetActive(!object.ActiveSelf());
}

// Recolours sprites, and plays its effect anew.
class Action_ChangeColor final : public Component, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("objectsToBeReColored", objectsToBeReColored);
    fields.Required("newColor", newColor);
    fields.Optional("effect", effect);
  }

  void Activate() override {
    for (const Ref<Sprite>& sprite : objectsToBeReColored) tween::Tint(*sprite, newColor, 0.5f);
    // Done before the check for an effect, so the item is handed back either way. The tints still
    // have half a second to run.
    HandBackIfItem(Self());
    if (!effect) return;
    // An effect that is already on would not start anew from SetActive(true) alone.
    effect->SetActive(false);
    effect->SetActive(true);
  }

 private:
  std::vector<Ref<Sprite>> objectsToBeReColored;
  Color newColor;
  Ref<SceneObject> effect;
};

// Destroys an object.
class Action_DestroyTarget final : public Component, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetToDestroy", targetToDestroy);
    fields.Optional("destroyEffect", destroyEffect);
  }

  void Activate() override {
    // An item that outlives its use finds nothing left the second time.
    if (targetToDestroy) targetToDestroy->Destroy();
    // Not tied to the target, so the effect is switched on even when there was nothing left to
    // destroy.
    if (destroyEffect) destroyEffect->SetActive(true);
    HandBackIfItem(Self());
  }

 private:
  Ref<SceneObject> targetToDestroy;
  Ref<SceneObject> destroyEffect;
};

// Makes the calls that the level lists.
class Action_DoSomethingElse final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("doThisEvents", doThisEvents);
    // Published by name as well, so DoEvents can be reached without Activate; ActionEnded follows
    // the events in either case.
    fields.Method("DoEvents", this, &Action_DoSomethingElse::DoEvents);
  }

  void Activate() override { DoEvents(); }

  void DoEvents() {
    doThisEvents.Invoke();
    ActionEnded();
  }

 private:
  EventList doThisEvents;
};

// Switches up to five images, each in a way of its own.
class Action_EnableImage final : public Component, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("imageToBeEnabled", imageToBeEnabled);
    fields.Optional("secondImageToBeEnabled", secondImageToBeEnabled);
    fields.Optional("thirdImageToBeEnabled", thirdImageToBeEnabled);
    fields.Optional("forthImageToBeEnabled", forthImageToBeEnabled);
    fields.Optional("fifthImageToBeEnabled", fifthImageToBeEnabled);
    fields.Optional("reUsable", reUsable);
    fields.Optional("onlyActivate", onlyActivate);
  }

  void Activate() override { StartRoutine(EnableImage()); }

 private:
  Routine EnableImage() {
    if (const auto item = Self().Get<InteractiveObject>()) item->ObjectImageStatus(false);
    SwitchImages();
    co_await EndOfFrame();
    HandBackIfItem(Self());
  }

  void SwitchImages() {
    // Having a Sprite is the condition here, yet it is the whole object that is switched.
    if (imageToBeEnabled && imageToBeEnabled->Get<Sprite>()) Toggle(*imageToBeEnabled);
    if (secondImageToBeEnabled) Toggle(*secondImageToBeEnabled);
    if (thirdImageToBeEnabled) {
      // With onlyActivate the object ends up on in either case; without it, one that is on goes
      // off and one that is off comes on.
      thirdImageToBeEnabled->SetActive(onlyActivate || !thirdImageToBeEnabled->ActiveSelf());
    }
    if (const auto sprite = forthImageToBeEnabled ? forthImageToBeEnabled->Get<Sprite>() : nullptr) {
      // Switches the sprite alone and leaves its object active.
      sprite->SetEnabled(onlyActivate || !sprite->Enabled());
    }
    if (fifthImageToBeEnabled) {
      // Forced off first, the toggle then ends with the image on: a shown image goes off and on
      // again, where without reUsable it would end hidden.
      if (reUsable) fifthImageToBeEnabled->SetActive(false);
      Toggle(*fifthImageToBeEnabled);
    }
  }

  Ref<SceneObject> imageToBeEnabled;
  Ref<SceneObject> secondImageToBeEnabled;
  Ref<SceneObject> thirdImageToBeEnabled;
  Ref<SceneObject> forthImageToBeEnabled;
  Ref<SceneObject> fifthImageToBeEnabled;
  bool reUsable = false;
  bool onlyActivate = false;
};

// After a moment, shows those of its objects that are hidden and hides the others.
class ToggleSceneObjectState final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("objectsToToggle", objectsToToggle);
    fields.Optional("delayTime", delayTime);
  }

  void Activate() override { StartRoutine(ChangeState()); }

 private:
  Routine ChangeState() {
    co_await Seconds(delayTime);
    // States are read after the delay, not at activation. An object listed twice is flipped twice
    // and ends as it was.
    for (const Ref<SceneObject>& object : objectsToToggle) Toggle(*object);
    ActionEnded();
  }

  std::vector<Ref<SceneObject>> objectsToToggle;
  float delayTime = 0.1f;
};

}  // namespace

void RegisterItemActions(TypeRegistry& types) {
  types.Add<Action_ChangeColor, Action_DestroyTarget, Action_DoSomethingElse, Action_EnableImage,
            ToggleSceneObjectState>();
}

}  // namespace morvane::game
