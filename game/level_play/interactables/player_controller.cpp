/*
 * Turns the touches of one finger into moves on items. FingerDown finds an item and PickUp holds
 * it, FingerUpdate drags it, and FingerUp lets go and passes it to Release, which sends it home,
 * tests the drop or applies the action. currentObject and holdingFinger tie these events together,
 * so moves and lifts of another finger are ignored while an item is held. A new touch counts only
 * between the level's init and completion events, and needs a running level.
 */
#include "game/level_play/interactables/player_controller.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/interactables/actions.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/interactables/interactive_target.h"
#include "game/level_play/interactables/interactive_trap.h"
#include "game/level_play/interactables/single_anim_action.h"
#include "game/level_play/props/switch_object.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/haptic_manager.h"
#include "game/level_play/sound/sound_action.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"

namespace morvane::game {
namespace {

constexpr float kRippleDepth = -5;
constexpr float kSwipePixels = 1.5f;  // Up or down, in the finger's last frame.

// The level, from its start until it has been ended.
Ref<LevelController> RunningLevel() {
  const Ref<LevelManager> manager = LevelManager::Instance();
  return manager && manager->isCurrentLevelActive ? manager->currentLevel : nullptr;
}

bool TakesTouches(const Ref<LevelController>& level) {
  return level && level->currLevelType == LevelType::Standart;
}

}  // namespace

void PlayerController::OnEnable() {
  LevelManager::OnLevelInited.Add(this, [this](const std::string&) { isPlayerControllerActive = true; });
  EventManager::OnLevelCompleted.Add(this, [this] { isPlayerControllerActive = false; });
  Touch::OnFingerDown.Add(this, &PlayerController::FingerDown);
  Touch::OnFingerUpdate.Add(this, &PlayerController::FingerUpdate);
  Touch::OnFingerUp.Add(this, &PlayerController::FingerUp);
}

void PlayerController::OnDisable() {
  LevelManager::OnLevelInited.RemoveAll(this);
  EventManager::OnLevelCompleted.RemoveAll(this);
  Touch::OnFingerDown.RemoveAll(this);
  Touch::OnFingerUpdate.RemoveAll(this);
  Touch::OnFingerUp.RemoveAll(this);
}

void PlayerController::FingerDown(const Finger& finger) {
  // The finger count is tested before the held item is dropped, so a second finger put down during
  // a drag changes nothing.
  if (!isPlayerControllerActive || finger.isOverUi || !RunningLevel() || Touch::FingerCount() != 1) return;

  // A finger may land in the very frame in which the last one lifts, and is heard first.
  if (const auto dropped = std::exchange(currentObject, nullptr)) dropped->GetBackToInitialPos();
  // The hint goes on any accepted touch, even one that hits no item or lands in a level whose type
  // takes no touches.
  HintController::Instance()->DestroyTutorial();
  if (!TakesTouches(RunningLevel())) return;

  const Vec2 point = finger.WorldPosition();
  touchEffect.Instantiate()->SetPosition({point, kRippleDepth});
  const Ref<Collider> touched = Physics::OverlapPoint(point, InteractiveObject::kLayer);
  if (const auto item = touched ? touched->Self().Get<InteractiveObject>() : nullptr) PickUp(*item, finger);
}

void PlayerController::PickUp(InteractiveObject& item, const Finger& finger) {
  currentObject = &item;
  holdingFinger = finger.id;
  if (const auto sound = item.Self().Get<SoundAction>(); sound && sound->soundOnTouchAudioClip) {
    sound->PlaySoundOnTouch();
  } else {
    SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  }
  if (item.triggerType == TriggerType::Drag) item.SetAsPriorObject(true);
  // Off while the item is held, so CanBeTouched is false; GetBackToInitialPos turns it on again.
  item.SetColliderStatus(false);
  EventManager::IsInteractableObjectHolding.Raise(true, item.Self().Name());
}

void PlayerController::FingerUpdate(const Finger& finger) {
  if (!currentObject || finger.id != holdingFinger || !TakesTouches(RunningLevel())) return;
  if (currentObject->triggerType != TriggerType::Drag) return;
  SceneObject& object = currentObject->Self();
  // Only x and y follow the finger; the item keeps its depth.
  object.SetPosition({finger.WorldPosition(), object.Position().z});
}

void PlayerController::FingerUp(const Finger& finger) {
  // Without a held item any finger passes, because the tutorial below can start on an empty
  // release too.
  if (currentObject && finger.id != holdingFinger) return;
  const Ref<InteractiveObject> item = std::exchange(currentObject, nullptr);
  const Ref<LevelController> level = RunningLevel();
  // BeginLastMove closes input through the level, so an item still held when the final blow starts
  // goes home unused.
  if (!level || !level->isLevelInteractable) {
    if (item) item->GetBackToInitialPos();
    return;
  }
  if (!TakesTouches(level)) return;

  if (InGameUIManager::Instance()->isTipGivenForCurrentLevel) {
    StartRoutine(LevelManager::Instance()->ActivateTutorialForFree(0));
  }
  if (!item) return;
  item->SetAsPriorObject(false);
  Release(*item, finger);
  EventManager::IsInteractableObjectHolding.Raise(false, item->Self().Name());
}

// A cancelled touch never acts. An item that must meet its target is judged by the finger's
// position, the others by their gesture alone. A related object without an InteractiveTarget sends
// the item home, while no related object at all leads to ApplyActionWithoutTarget.
void PlayerController::Release(InteractiveObject& item, const Finger& finger) {
  const Ref<SceneObject>& related = item.relatedInteractiveTarget;
  if (finger.cancelled) {
    item.GetBackToInitialPos();
    return;
  }
  if (related && item.mustCollideWithTargetToActivate) {
    Drop(item, finger.WorldPosition());
    return;
  }

  const Ref<InteractiveTarget> target = related ? related->Get<InteractiveTarget>() : nullptr;
  if ((related && !target) || !CheckIfValidAction(item, finger.screenDelta.y)) {
    item.GetBackToInitialPos();
  } else if (target) {
    ApplyAction(item, *target);
  } else {
    ApplyActionWithoutTarget(item);
  }
}

void PlayerController::Drop(InteractiveObject& item, Vec2 point) {
  if (CheckIfCollidedWithCorrectObject(item, point)) {
    if (item.triggerType != TriggerType::Drag) return;
    if (const auto target = item.relatedInteractiveTarget->Get<InteractiveTarget>()) {
      ApplyAction(item, *target);
      return;
    }
  }
  item.GetBackToInitialPos();
  HapticManager::PlaySuccessHaptic();
}

bool PlayerController::CheckIfValidAction(const InteractiveObject& item, float screenDeltaY) {
  // Only a swipe can fail: 1.5 pixels is not enough, while 2 up or 2 down passes. Taps and drags
  // are valid at any movement.
  return item.triggerType != TriggerType::Swipe || std::abs(screenDeltaY) > kSwipePixels;
}

bool PlayerController::CheckIfCollidedWithCorrectObject(const InteractiveObject& item, Vec2 point) {
  // All colliders under the point are tried, so one lying over the target does not hide it.
  return std::ranges::any_of(Physics::OverlapPointAll(point), [&item](const Ref<Collider>& collider) {
    return item.relatedInteractiveTarget == &collider->Self();
  });
}

void PlayerController::ApplyAction(InteractiveObject& item, InteractiveTarget& target) {
  // Counted before the branches because some of them do not call ObjectUsed here; where one does,
  // a kNextTip item is still counted once.
  item.IncTutorialPartIfNeeded();
  PlaySoundOnInteractiveObject(item);

  const Ref<InteractiveTrap> trap = target.Self().Get<InteractiveTrap>();
  if (item.IsActionOnInteraction() || trap || item.IsAnimOnInteraction()) HapticManager::PlaySuccessHaptic();

  // The first match wins: an item with an action of its own does not arm the target's trap here,
  // nor is its animation played. The action and animation branches leave handing the item back to
  // those scripts.
  if (item.IsActionOnInteraction()) {
    item.interactableAction->Activate();
  } else if (trap && trap->isTrapActivated) {
    // An armed trap is not armed twice, so the item is kept for another use.
    item.GetBackToInitialPos();
  } else if (trap) {
    trap->TrapActivated();
    item.ObjectUsed();
  } else if (item.IsAnimOnInteraction()) {
    item.ObjectImageStatus(false);
    item.singleAnimAction->PlayAnimationForTarget(target, item.isCorrectPiece);
  } else {
    target.SetObjectsToActivateState(true);
    item.ObjectUsed();
  }
}

void PlayerController::ApplyActionWithoutTarget(InteractiveObject& item) {
  PlaySoundOnInteractiveObject(item);
  HapticManager::PlaySuccessHaptic();
  item.IncTutorialPartIfNeeded();

  if (item.IsActionOnInteraction()) {
    item.interactableAction->Activate();
  } else if (const auto toggle = item.Self().Get<SwitchObject>()) {
    // A switch skips ObjectUsed, so the collider that PickUp turned off is restored here and the
    // switch can be pressed again.
    item.SetColliderStatus(true);
    toggle->SwitchPressed();
  } else {
    item.ObjectUsed();
  }
}

void PlayerController::PlaySoundOnInteractiveObject(const InteractiveObject& item) {
  if (const auto sound = item.Self().Get<SoundAction>()) sound->PlaySound();
}

}  // namespace morvane::game
