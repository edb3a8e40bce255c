#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

class InteractiveObject;

enum class LevelType {
  WriteName,  // Won by drawing.
  Standart,   // Won by dragging, tapping and swiping.
};

enum class HintType { Drag, Tap, Swipe };

// One move of a level's solution, as the hint hand shows it.
struct LevelTipInfo {
  void Describe(Fields& fields);
  bool operator==(const LevelTipInfo&) const = default;

  // The item that the player has to touch.
  const Ref<SceneObject>& Item() const { return hintType == HintType::Drag ? origin : target; }

  HintType hintType = HintType::Drag;
  Ref<SceneObject> origin;  // Only a drag has one.
  Ref<SceneObject> target;
  float hintDelay = 0.2f;
};

// The root of every level: what it is, how it is solved, and whether the player may act.
class LevelController final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Readies the level for play, and raises `LevelManager::OnLevelInited`.
  void Init();

  // Only the first call counts. Unless replaying, it moves the saved progress on by one level.
  void EndLevel(bool isReplaying);

  // Special levels say so in their name.
  bool IsSpecial() const;

  // Every lock also raises `EventManager::OnLastMoveDone`.
  void SetLevelInteractable(bool isActive);

  // Hands back the item that a wrong move's animation still holds.
  void EndCurrentObjectInAction();

  // -1 goes on to the next tip, 0 changes nothing, and any other number selects that tip, counting from 1.
  void TipPased(int index);

  // The last tip once all have been passed. Nothing only in a level without tips.
  std::optional<LevelTipInfo> CurrentTip() const;
  bool IsTipAvailable() const { return currentTipIndex < std::ssize(levelTipInfos); }

  // Tints all that the level shows.
  void ChangeBgColor(Color color);

  LevelType currLevelType = LevelType::Standart;
  std::vector<LevelTipInfo> levelTipInfos;
  std::vector<Ref<SceneObject>> targetSouls;  // The soul rises from the first.
  Ref<Sprite> levelBG;

  int levelID = 0;  // The digits of the level's name.
  int currentTipIndex = 0;
  bool isHintUsedForCurrentMove = false;
  bool isLevelActive = false;
  bool isLevelInteractable = false;
  Ref<InteractiveObject> objectInAction;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void HintUsedForCurrentMove() { isHintUsedForCurrentMove = true; }
  void SetTutorialObjectsInLevel();
  void FitLevelToScreen();
};

}  // namespace morvane::game
