#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

class IInteractableAction;
class SingleAnimAction;

enum class TriggerType { Drag, Swipe, Tap };

// An item: something that the player can drag, tap or swipe.
class InteractiveObject final : public Component {
 public:
  // Touches find items on this layer only.
  static constexpr const char* kLayer = "Interactable";

  // `whichHintStepWeWillPass` for an item that moves the tips on by one.
  static constexpr int kNextTip = -1;

  void Describe(Fields& fields) override;

  // An item can be picked up while its collider is on.
  bool CanBeTouched() const;
  void SetColliderStatus(bool enabled);
  void ObjectImageStatus(bool shown);

  // Lifts the item over all else, or puts it back among the rest. Either takes it off its bone.
  void SetAsPriorObject(bool lifted);

  // Sends it home, or back to its bone, ready to be touched again.
  void GetBackToInitialPos();

  void IncTutorialPartIfNeeded();

  // Hands the item back after a move: it frees the item chained to it, and is destroyed or goes home.
  void ObjectUsed();

  bool IsActionOnInteraction() const { return static_cast<bool>(interactableAction); }
  bool IsAnimOnInteraction() const { return static_cast<bool>(singleAnimAction); }

  TriggerType triggerType = TriggerType::Drag;
  Ref<SceneObject> relatedInteractiveTarget;
  bool mustCollideWithTargetToActivate = false;
  bool isCorrectPiece = false;  // Its move completes the level.
  bool destroyAfterUse = true;
  bool destroyColliderAfterUse = false;
  Ref<InteractiveObject> chainedInteractiveObject;  // Cannot be touched until this one has been used.
  int whichHintStepWeWillPass = kNextTip;           // See `LevelController::TipPased`.

  bool isTutorialPart = false;
  Vec3 defaultPos{0};
  Ref<IInteractableAction> interactableAction;
  Ref<SingleAnimAction> singleAnimAction;

 private:
  void Start() override;

  Ref<Renderer> objectRendeder;  // What draws the item: its sprite, or else its skeleton.
  bool hasSprite = false;
  std::vector<Ref<Sprite>> allRenderers;
  bool isTutorialStepIncreased = false;
};

// Keeps its object's collider off while another object is low down and not far right in its parent.
class InteractiveObjectDeactivator final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("relatedTarget", relatedTarget); }

 private:
  void Awake() override { StartRoutine(Watch()); }
  Routine Watch();

  Ref<SceneObject> relatedTarget;
};

}  // namespace morvane::game
