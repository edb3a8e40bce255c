#include "game/level_play/win/win_glow.h"

#include "engine/tween/tweens.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"

namespace morvane::game {
namespace {

constexpr float kFadeInTime = 0.6f;
constexpr float kFadeOutTime = 0.25f;

void SetAlphaNow(const std::vector<Ref<ITinted>>& list, float alpha) {
  for (const Ref<ITinted>& each : list) {
    tween::Kill(*each.As<Object>());
    each->SetAlpha(alpha);
  }
}

}  // namespace

void WinGlow::Describe(Fields& fields) {
  fields.Required("fadesIn", fadesIn);
  fields.Required("fadesOut", fadesOut);
  fields.Required("rays", rays);
}

void WinGlow::OnEnable() {
  EventManager::OnLevelCompleted.Add(this, &WinGlow::Show);
  LevelManager::OnDeletingPrevLevel.Add(this, &WinGlow::Reset);
  Reset();
}

void WinGlow::OnDisable() {
  EventManager::OnLevelCompleted.RemoveAll(this);
  LevelManager::OnDeletingPrevLevel.RemoveAll(this);
}

void WinGlow::Show() {
  const auto& souls = LevelManager::CurrentLevel()->targetSouls;
  if (!souls.empty() && souls.front())
    rays->SetPosition({Vec2(souls.front()->Position()), rays->Position().z});
  for (const Ref<ITinted>& each : fadesIn) tween::Fade(*each, 1, kFadeInTime);
  for (const Ref<ITinted>& each : fadesOut) tween::Fade(*each, 0, kFadeOutTime);
}

void WinGlow::Reset() {
  SetAlphaNow(fadesIn, 0);
  SetAlphaNow(fadesOut, 1);
}

}  // namespace morvane::game
