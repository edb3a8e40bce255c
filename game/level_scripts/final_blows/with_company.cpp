/*
 * Six last moves, each of which plays a companion's animation beside the blow that ends the level.
 * Activate only starts a coroutine; the coroutine switches props, plays the companion through
 * SideStep or DirectOnce, gives one target FinalBlow and reports ActionEnded. The classes share no
 * state: each works on the references and clip names that its own Describe binds. None of them
 * reopens input. RegisterBlowsWithCompany is the one function here that other source files can
 * call.
 */
#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/common/script_fields.h"
#include "game/level_scripts/families.h"

// Last moves in which a second character plays along with the ending.

namespace morvane::game {
namespace {

// The last grave opens, and its tenant comes for the target.
class Level163_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("lastGrave", lastGrave);
    fields.Required("zombieTarget", zombieTarget);
    RequiredAnimation(fields, "zombieDieAnimName", zombieDieAnimName, zombieTarget);
  }

  void Activate() override { StartRoutine(FriendDieAction()); }

 private:
  Routine FriendDieAction() {
    LockInput();
    // The grave is switched on before either animation is asked for, so nobody moves until it is
    // in the scene.
    lastGrave->SetActive(true);
    FinalBlow(*target, dieAnimName);
    SideStep(*zombieTarget, zombieDieAnimName);
    // Both animations have been started by now, so this one-frame wait holds back nothing but
    // ActionEnded.
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName;
  Ref<SceneObject> lastGrave;
  Ref<InteractiveTarget> zombieTarget;
  std::string zombieDieAnimName;
};

// Oil on the roof: the friend slips, and the target is in the way.
class Level177_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("oilOnTheRoof", oilOnTheRoof);
    fields.Required("friendTarget", friendTarget);
    RequiredAnimation(fields, "friendDieAnimName", friendDieAnimName, friendTarget);
  }

  void Activate() override { StartRoutine(FriendDieAction()); }

 private:
  Routine FriendDieAction() {
    LockInput();
    oilOnTheRoof->SetActive(true);
    // The friend comes first and the target second, but no co_await stands between them, so both
    // clips start in the same step. A wait put between them would pull the slip and the blow
    // apart.
    DirectOnce(*friendTarget, friendDieAnimName);
    FinalBlow(*target, dieAnimName);
    ActionEnded();
    // ActionEnded has been called, and nothing is left to do after this wait. It still has to
    // stay: a function is a coroutine only if its body holds a co_await, co_yield or co_return,
    // and this is the only one here.
    co_await NextFrame();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName;
  Ref<SceneObject> oilOnTheRoof;
  Ref<InteractiveTarget> friendTarget;
  std::string friendDieAnimName;
};

// A friend's mishap is the target's undoing. The friend stays as it ends.
class Level235_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("friendTarget", friendTarget);
    RequiredAnimation(fields, "friendDieAnimName", friendDieAnimName, friendTarget);
  }

  void Activate() override { StartRoutine(FriendDieAction()); }

 private:
  Routine FriendDieAction() {
    LockInput();
    // DirectOnce leaves this friend as the clip ends, whereas Level44_DieAction uses SideStep for
    // a friend who carries on afterwards. The two calls are not interchangeable.
    DirectOnce(*friendTarget, friendDieAnimName);
    FinalBlow(*target, dieAnimName);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName;
  Ref<InteractiveTarget> friendTarget;
  std::string friendDieAnimName;
};

// A friend reacts to the target's ending, and then carries on as before.
class Level44_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("target", target);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Required("friendTarget", friendTarget);
    RequiredAnimation(fields, "friendDieAnimName", friendDieAnimName, friendTarget);
  }

  void Activate() override { StartRoutine(FriendDieAction()); }

 private:
  Routine FriendDieAction() {
    LockInput();
    FinalBlow(*target, dieAnimName);
    SideStep(*friendTarget, friendDieAnimName);
    co_await NextFrame();
    ActionEnded();
  }

  Ref<InteractiveTarget> target;
  std::string dieAnimName;
  Ref<InteractiveTarget> friendTarget;
  std::string friendDieAnimName;
};

// A new poster turns the girl's head, and the target gets her dumbbell.
class Level25_PosterAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("imageToActivate", imageToActivate);
    RequiredAnimation(fields, "dieAnimName", dieAnimName, target);
    fields.Animation("girlDieAnimName", girlDieAnimName, girlTarget);
    fields.Required("target", target);
    fields.Required("girlTarget", girlTarget);
  }

  void Activate() override { StartRoutine(ChangePoster()); }

 private:
  Routine ChangePoster() {
    DisableCurrentRenderer();
    LockInput();
    imageToActivate->SetEnabled(true);
    // The poster has 0.2 s to itself before the girl and the target move. Without the pause her
    // turn would start in the same step as the picture that causes it.
    co_await Seconds(0.2f);
    FinalBlow(*target, dieAnimName);
    SideStep(*girlTarget, girlDieAnimName);
    ActionEnded();
  }

  Ref<Sprite> imageToActivate;
  std::string dieAnimName;
  // This name starts out with a value, while dieAnimName starts empty and is bound as required.
  std::string girlDieAnimName = "anim01_dumbbell_die";
  Ref<InteractiveTarget> target;
  Ref<InteractiveTarget> girlTarget;
};

// A leaf falls, a friend is startled and the target pays. All three play the same animation.
class Level217_DieAction final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("targetFriend", targetFriend);
    fields.Required("targetMainCharacter", targetMainCharacter);
    fields.Required("targetLeaf", targetLeaf);
    // One clip name serves three targets, so RequiredAnimation is given all of them. A rename has
    // to be made on the friend, the leaf and the main character alike.
    RequiredAnimation(fields, "dieAnimName", dieAnimName, targetFriend, targetLeaf, targetMainCharacter);
  }

  void Activate() override { StartRoutine(DestroySign()); }

 private:
  Routine DestroySign() {
    DisableCurrentRenderer();
    SideStep(*targetFriend, dieAnimName);
    SideStep(*targetLeaf, dieAnimName);
    // Of the three equal animations only the main character's runs through FinalBlow, so it alone
    // completes the level. The other two are side steps.
    FinalBlow(*targetMainCharacter, dieAnimName);
    ActionEnded();
    // As in Level177_DieAction, this late wait is what makes the function a coroutine.
    co_await NextFrame();
  }

  Ref<InteractiveTarget> targetFriend;
  Ref<InteractiveTarget> targetMainCharacter;
  Ref<InteractiveTarget> targetLeaf;
  std::string dieAnimName;
};

}  // namespace

// The classes live in an unnamed namespace, so no other source file can name them. A script added
// above stays unregistered until it is listed here.
void RegisterBlowsWithCompany(TypeRegistry& types) {
  types.Add<Level163_DieAction, Level177_DieAction, Level235_DieAction, Level44_DieAction,
            Level25_PosterAction, Level217_DieAction>();
}

}  // namespace morvane::game
