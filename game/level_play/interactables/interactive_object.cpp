/*
 * Lets an item be lifted, sent home and used up, with its box collider as the switch for whether
 * it can be touched. Start records the home position and what draws the item, and locks the
 * chained item. A move ends either in GetBackToInitialPos, which makes the item ready again, or in
 * ObjectUsed, which unlocks the chained item before it destroys or resets this one.
 */
#include "game/level_play/interactables/interactive_object.h"

#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/physics/collider.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/interactables/actions.h"
#include "game/level_play/interactables/single_anim_action.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {
namespace {

constexpr int kRestingOrder = 0;
constexpr int kLiftedOrder = 10;

}  // namespace

void InteractiveObject::Describe(Fields& fields) {
  fields.Optional("triggerType", triggerType);
  fields.Optional("relatedInteractiveTarget", relatedInteractiveTarget);
  fields.Optional("mustCollideWithTargetToActivate", mustCollideWithTargetToActivate);
  fields.Optional("isCorrectPiece", isCorrectPiece);
  fields.Optional("destroyAfterUse", destroyAfterUse);
  fields.Optional("destroyColliderAfterUse", destroyColliderAfterUse);
  fields.Optional("chainedInteractiveObject", chainedInteractiveObject);
  fields.Optional("whichHintStepWeWillPass", whichHintStepWeWillPass);
  fields.Method("SetColliderStatus", this, &InteractiveObject::SetColliderStatus);
  fields.Method("ObjectImageStatus", this, &InteractiveObject::ObjectImageStatus);
}

void InteractiveObject::Start() {
  defaultPos = Self().Position();
  const Ref<Sprite> sprite = Self().GetInChildren<Sprite>();
  hasSprite = static_cast<bool>(sprite);
  objectRendeder = sprite ? Ref<Renderer>(sprite) : Ref<Renderer>(Self().GetInChildren<Skeleton>());
  allRenderers = Self().GetAllInChildren<Sprite>(Search::All);
  interactableAction = Self().Get<IInteractableAction>();
  singleAnimAction = Self().Get<SingleAnimAction>();
  if (chainedInteractiveObject) chainedInteractiveObject->SetColliderStatus(false);
}

bool InteractiveObject::CanBeTouched() const {
  const auto collider = Self().Get<BoxCollider>();
  return collider && collider->Live();
}

void InteractiveObject::SetColliderStatus(bool enabled) {
  if (const auto collider = Self().Get<BoxCollider>()) collider->SetEnabled(enabled);
}

void InteractiveObject::ObjectImageStatus(bool shown) {
  if (objectRendeder) objectRendeder->SetEnabled(shown);
}

// The follower goes off in both directions, because GetBackToInitialPos calls this with false and
// then decides whether to turn it on again. An item drawn by a skeleton keeps its order.
void InteractiveObject::SetAsPriorObject(bool lifted) {
  if (const auto follower = Self().Get<BoneFollower>()) follower->SetEnabled(false);
  if (!hasSprite) return;
  for (const Ref<Sprite>& sprite : allRenderers) {
    if (sprite) sprite->order = lifted ? kLiftedOrder : kRestingOrder;
  }
}

void InteractiveObject::GetBackToInitialPos() {
  SetAsPriorObject(false);
  if (const auto follower = Self().Get<BoneFollower>()) {
    follower->SetEnabled(true);
  } else {
    Self().SetPosition(defaultPos);
  }
  SetColliderStatus(true);
}

void InteractiveObject::IncTutorialPartIfNeeded() {
  // PlayerController reports the step when it applies the move and ObjectUsed reports it again, so
  // the flag makes an item with kNextTip count once. An item with a step number of its own passes
  // that number on at each call.
  if (whichHintStepWeWillPass == kNextTip) {
    if (!isTutorialPart || isTutorialStepIncreased) return;
    isTutorialStepIncreased = true;
  }
  LevelManager::CurrentLevel()->TipPased(whichHintStepWeWillPass);
}

void InteractiveObject::ObjectUsed() {
  if (chainedInteractiveObject) chainedInteractiveObject->SetColliderStatus(true);
  IncTutorialPartIfNeeded();
  if (destroyAfterUse) {
    Self().Destroy();
  } else {
    ObjectImageStatus(true);
    GetBackToInitialPos();
    // This must follow GetBackToInitialPos, which has just turned the collider on.
    if (destroyColliderAfterUse) SetColliderStatus(false);
  }
  if (isCorrectPiece) InGameUIManager::Instance()->DisableHandForLevel2();
}

Routine InteractiveObjectDeactivator::Watch() {
  const Ref<Collider> thisCol = Self().Get<Collider>();
  while (thisCol && relatedTarget) {
    const Vec3 place = relatedTarget->LocalPosition();
    // At (0, -3) neither test holds and the collider is off; at (3, -3) or (0, -2) it is on. The
    // state is written anew each frame, so a change made elsewhere does not last.
    thisCol->SetEnabled(place.y >= -2 || place.x >= 2);
    co_await EndOfFrame();
  }
}

}  // namespace morvane::game
