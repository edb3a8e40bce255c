/*
 * Holds the state of one level, from `Init`, which resets its tips and opens it to the player, to
 * `EndLevel`, which closes it and passes the result to the level manager. The tips mark which
 * items belong to the tutorial, and `TipPased` moves the index from which `CurrentTip` reads.
 * `LevelManager` calls `Init`, and until then `EndLevel` does nothing.
 */
#include "game/level_play/runtime/level_controller.h"

#include <algorithm>
#include <iterator>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/graphics/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"

namespace morvane::game {
namespace {

constexpr float kTintTime = 1;
constexpr float kTintedParticleAlpha = 0.8f;

// Joins the digits wherever they stand: "Level 12" gives 12, and so does "Level 1 (2)". Digits
// that cannot be parsed give 0.
int NumberIn(std::string_view name) {
  std::string digits;
  std::ranges::copy_if(name, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return ParseNumber<int>(digits).value_or(0);
}

void TintKeepingAlpha(ITinted& tinted, Color color) {
  tween::Tint(tinted, color.WithAlpha(tinted.GetColor().a), kTintTime);
}

}  // namespace

void LevelTipInfo::Describe(Fields& fields) {
  fields.Optional("hintType", hintType);
  fields.Optional("origin", origin).Check([this] {
    return hintType == HintType::Drag && !origin ? "a drag needs an origin" : "";
  });
  fields.Required("target", target);
  fields.Optional("hintDelay", hintDelay);
}

void LevelController::Describe(Fields& fields) {
  fields.Optional("currLevelType", currLevelType);
  fields.Optional("levelTipInfos", levelTipInfos);
  fields.Optional("targetSouls", targetSouls);
  fields.Required("levelBG", levelBG);
  fields.Method("TipPased", this, &LevelController::TipPased);
}

void LevelController::OnEnable() {
  InGameUIManager::onHintUsed.Add(this, &LevelController::HintUsedForCurrentMove);
  levelID = NumberIn(Self().Name());
}

void LevelController::OnDisable() {
  InGameUIManager::onHintUsed.RemoveAll(this);
}

void LevelController::Init() {
  SetTutorialObjectsInLevel();
  EndCurrentObjectInAction();
  currentTipIndex = 0;
  isLevelActive = true;
  isLevelInteractable = true;
  FitLevelToScreen();
  LevelManager::OnLevelInited.Raise(Self().Name());
}

void LevelController::SetTutorialObjectsInLevel() {
  // All marks are cleared first, so that only items named by a tip carry one afterwards.
  for (const auto& item : Self().GetAllInChildren<InteractiveObject>()) item->isTutorialPart = false;
  for (const LevelTipInfo& tip : levelTipInfos) {
    if (const auto item = tip.Item() ? tip.Item()->Get<InteractiveObject>() : nullptr) {
      item->isTutorialPart = true;
    } else {
      Log::Info("{} Tutorial missing InteractiveObject", EnumName(tip.hintType));
    }
  }
}

void LevelController::FitLevelToScreen() {
  const Ref<LevelManager> manager = LevelManager::Instance();
  const float height = levelBG->Bounds().Height() * levelBG->Self().LocalScale().y;
  if (!manager || height <= 0) return;
  // A background 10 high at a local scale of 2 counts as 20, so a screen 30 high gives its parent
  // a scale of 1.5.
  const float bgMultiplier = manager->GetScreenHeight() / height;
  levelBG->Self().Parent()->SetLocalScale(Vec3(bgMultiplier));
}

void LevelController::EndLevel(bool isReplaying) {
  if (!isLevelActive) return;
  // Lowered before the manager is called, so that a second call in the meantime stops at the check
  // above.
  isLevelActive = false;
  LevelManager::Instance()->LevelCompletedProceedtoNext(isReplaying);
  InGameUIManager::Instance()->HideLevelCompelete();
}

bool LevelController::IsSpecial() const {
  return Self().Name().find("Special") != std::string::npos;
}

void LevelController::SetLevelInteractable(bool isActive) {
  isLevelInteractable = isActive;
  if (!isActive) EventManager::OnLastMoveDone.Raise();
}

void LevelController::EndCurrentObjectInAction() {
  // The field is emptied before the item is told, so each held item is handed back once, and a
  // call with none held does nothing.
  if (const auto item = std::exchange(objectInAction, nullptr)) item->ObjectUsed();
}

void LevelController::TipPased(int index) {
  if (index == -1) {
    ++currentTipIndex;
    isHintUsedForCurrentMove = false;
  } else if (index > 0) {
    // 3 selects index 2. Unlike -1, this leaves the mark of a used hint as it is, and numbers
    // below -1 change nothing.
    currentTipIndex = index - 1;
  }
}

std::optional<LevelTipInfo> LevelController::CurrentTip() const {
  if (levelTipInfos.empty()) return std::nullopt;
  // With three tips, an index of 0 to 2 gives its own tip, and 3 or more gives the third.
  return IsTipAvailable() ? levelTipInfos[currentTipIndex] : levelTipInfos.back();
}

void LevelController::ChangeBgColor(Color color) {
  for (const auto& sprite : Self().GetAllInChildren<Sprite>()) TintKeepingAlpha(*sprite, color);
  for (const auto& image : Self().GetAllInChildren<UiImage>()) TintKeepingAlpha(*image, color);
  // Skeletons take the colour at once and with its own alpha, whereas sprites and images fade to
  // it and keep theirs.
  for (const auto& skeleton : Self().GetAllInChildren<Skeleton>()) skeleton->SetColor(color);
  for (const auto& particles : Self().GetAllInChildren<ParticleSystem>(Search::All)) {
    particles->style.color = color.WithAlpha(kTintedParticleAlpha);
    particles->style.colorOverLife = {particles->style.color};
  }
}

}  // namespace morvane::game
