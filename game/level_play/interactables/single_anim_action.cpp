/*
 * Answers an item's move with one animation of its target, and switches a few scene objects at the
 * same moment. A correct piece, or an animation that becomes the new idle, calls ObjectUsed at
 * once. Otherwise the item is hidden and entered as the level's object in action until the
 * animation reports its end, and only then does ObjectUsed follow.
 */
#include "game/level_play/interactables/single_anim_action.h"

#include "game/level_play/interactables/steps.h"
#include "game/level_play/runtime/level_manager.h"

namespace morvane::game {

void SingleAnimAction::Describe(Fields& fields) {
  fields.Optional("animName", animName).Check([this] { return CheckAnimation(); });
  fields.Optional("animLayerOrder", animLayerOrder);
  fields.Optional("animLoopCount", animLoopCount);
  fields.Optional("effect", effect);
  fields.Optional("objectToBeActivated", objectToBeActivated);
  fields.Optional("objectToBeDeactivated", objectToBeDeactivated);
}

// An empty animation name passes, but the target must exist even then.
std::string SingleAnimAction::CheckAnimation() const {
  const auto item = Self().Get<InteractiveObject>();
  const auto object = item ? item->relatedInteractiveTarget : nullptr;
  const auto target = object ? object->Get<InteractiveTarget>() : nullptr;
  if (!target) return "the item's relatedInteractiveTarget must be an InteractiveTarget";
  if (animName.empty() || target->HasAnimation(animName)) return "";
  return fmt::format("{} has no animation \"{}\"", object->Name(), animName);
}

void SingleAnimAction::PlayAnimationForTarget(InteractiveTarget& target, bool isCorrectPiece) {
  if (effect) effect->SetActive(true);
  // The test looks at the whole hierarchy, so an object under an inactive parent counts as off and
  // is told to switch on.
  if (objectToBeActivated) objectToBeActivated->SetActive(!objectToBeActivated->ActiveInHierarchy());
  if (objectToBeDeactivated) objectToBeDeactivated->SetActive(false);

  const Ref<InteractiveObject> item = Self().Get<InteractiveObject>();
  PlayOptions options{
      .isMainLayer = animLayerOrder == 0, .loopTime = animLoopCount, .completeLevelAfter = isCorrectPiece};
  if (isCorrectPiece || animLoopCount == PlayOptions::kAsNewIdle) {
    target.PlayAnimationForTarget(animName, options);
    item->ObjectUsed();
    return;
  }

  LevelController& level = *LevelManager::CurrentLevel();
  // The level has one slot for the item in action, so the earlier holder is ended before the slot
  // is overwritten.
  level.EndCurrentObjectInAction();
  level.objectInAction = item;
  item->ObjectImageStatus(false);
  options.onAnimCompleteAction = {this, &SingleAnimAction::OnRelatedAnimEnd};
  target.PlayAnimationForTarget(animName, options);
}

void SingleAnimAction::OnRelatedAnimEnd() {
  ReopenInput();
  const Ref<InteractiveObject> item = Self().Get<InteractiveObject>();
  Ref<InteractiveObject>& held = LevelManager::CurrentLevel()->objectInAction;
  // Another item may have taken the slot while the animation ran, so it is cleared only if it
  // still holds this one.
  if (held == item) held = nullptr;
  item->ObjectUsed();
}

}  // namespace morvane::game
