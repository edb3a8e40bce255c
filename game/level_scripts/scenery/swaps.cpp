/*
 * Changes what is seen when an action is activated, by switching objects on and off, replacing an
 * image or fading a sprite. Some moves finish within `Activate`, and others run a routine to hold
 * a prop in view or to let a frame pass. `ActionEnded` follows the change that matters, though a
 * fade or a sway may still be running then. The classes keep no state between activations beyond
 * the fields bound in `Describe`.
 */
#include "engine/tween/tweens.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/families.h"

// Moves that only show, hide or swap props. Input stays open.

namespace morvane::game {
namespace {

// A crack appears.
class Level103_CrackControl final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override { fields.Required("tobeActivated", tobeActivated); }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    tobeActivated->SetActive(true);
    // The crack is already visible here, and the end is reported a frame later.
    co_await NextFrame();
    ActionEnded();
  }

  Ref<SceneObject> tobeActivated;
};

// The frame gets another photo.
class Level13_PhotoAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("photoToReplace", photoToReplace);
    fields.Required("imageContainer", imageContainer);
  }

  void Activate() override {
    // `photoToReplace` is the new photo, not the one that goes. The former image is not kept, so
    // this move cannot put it back.
    imageContainer->image = photoToReplace;
    ActionEnded();
  }

 private:
  Image photoToReplace;
  Ref<Sprite> imageContainer;
};

// One drink takes the place of whichever was served before.
class Level49_DrinkAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("alldRinks", alldRinks);
    fields.Required("relatedDrink", relatedDrink);
  }

  void Activate() override { StartRoutine(ChangeDrink()); }

 private:
  Routine ChangeDrink() {
    DisableCurrentRenderer();
    for (const Ref<SceneObject>& drink : alldRinks) {
      // The chosen drink is passed over, so one that already stands there is not switched off and
      // on again. It need not be in the list, since it is activated after the loop in either case.
      if (drink != relatedDrink) drink->SetActive(false);
    }
    relatedDrink->SetActive(true);
    ActionEnded();
    // Nothing follows this wait, but a `co_await` is what makes the function a coroutine. Without
    // one it would have to return a `Routine` itself.
    co_await EndOfFrame();
  }

  std::vector<Ref<SceneObject>> alldRinks;
  Ref<SceneObject> relatedDrink;
};

// The magnifier catches the sun for two seconds.
class Level4_MagnifierAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("sunLight", sunLight);
    fields.Required("magnifierImage", magnifierImage);
  }

  void Activate() override { StartRoutine(ActivateSunLight()); }

 private:
  Routine ActivateSunLight() {
    DisableCurrentRenderer();
    // Not awaited, so the two seconds below include this fade, and the light stands at full
    // strength for about 1.8 of them.
    tween::Fade(*sunLight, 1, 0.2f);
    magnifierImage->Self().SetActive(true);
    co_await Seconds(2);
    tween::Fade(*sunLight, 0, 0.2f);
    // The magnifier goes as the light begins to fade, and the end is reported about 0.2 seconds
    // before the light is gone.
    magnifierImage->Self().SetActive(false);
    ActionEnded();
  }

  Ref<Sprite> sunLight;
  Ref<Sprite> magnifierImage;
};

// The apple rides on the balloon for a while, and only sets it swaying.
class Level14_AppleAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("baloonParent", baloonParent);
    fields.Required("appleSceneobject", appleSceneobject);
  }

  void Activate() override {
    DisableCurrentRenderer();
    StartRoutine(AppleAction());
  }

 private:
  Routine AppleAction() {
    appleSceneobject->SetAlpha(0);
    // Brings a tween left on the apple to its end before the new fade starts, so that the two do
    // not both drive its opacity.
    tween::Complete(*appleSceneobject);
    appleSceneobject->Self().SetActive(true);
    tween::Fade(*appleSceneobject, 1, 0.15f);
    // The sway takes three seconds, and the end is reported only after it. The apple's fade-out
    // comes later still and holds nothing up.
    co_await tween::PunchRotation(*baloonParent, {0, 0, 3}, 3, /*vibrato=*/2, /*elasticity=*/1)
        .Eased(Ease::InOutSine);
    ActionEnded();
    co_await tween::Fade(*appleSceneobject, 0, 0.5f);
    // Switched off only after the fade, as the apple would otherwise vanish at a stroke.
    appleSceneobject->Self().SetActive(false);
  }

  Ref<SceneObject> baloonParent;
  Ref<Sprite> appleSceneobject;
};

// The brick stays on the balloon, and sets it swaying harder.
class Level14_BrickAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("baloonParent", baloonParent);
    fields.Required("brickTrapSceneobject", brickTrapSceneobject);
  }

  void Activate() override {
    // Not awaited, so the end is reported in the same call while the balloon still sways for three
    // seconds.
    tween::PunchRotation(*baloonParent, {0, 0, 5}, 3, /*vibrato=*/2, /*elasticity=*/1).Eased(Ease::InOutSine);
    brickTrapSceneobject->SetActive(true);
    ActionEnded();
  }

 private:
  Ref<SceneObject> baloonParent;
  Ref<SceneObject> brickTrapSceneobject;
};

}  // namespace

void RegisterScenerySwaps(TypeRegistry& types) {
  types.Add<Level103_CrackControl, Level13_PhotoAction, Level49_DrinkAction, Level4_MagnifierAction,
            Level14_AppleAction, Level14_BrickAction>();
}

}  // namespace morvane::game
