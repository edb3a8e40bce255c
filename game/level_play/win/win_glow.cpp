#include "game/level_play/win/win_glow.h"

#include <algorithm>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/win/card_place.h"
#include "sdk/player_services/cross_promotion/cross_promo_card.h"

namespace morvane::game {
namespace {

constexpr float kFadeInTime = 0.6f;
constexpr float kFadeOutTime = 0.25f;

Rect WorldArea(const SceneObject& object) {
  const Rect area = RectTransform::AreaOf(object);
  const Vec2 low(object.ToWorld(Vec3(area.min, 0)));
  const Vec2 high(object.ToWorld(Vec3(area.max, 0)));
  return {glm::min(low, high), glm::max(low, high)};
}

std::optional<Rect> BoundsOf(const Renderer& renderer) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&renderer)) {
    return sprite->image ? std::optional(sprite->Bounds()) : std::nullopt;
  }
  if (const auto* skeleton = dynamic_cast<const Skeleton*>(&renderer)) return skeleton->Bounds();
  return std::nullopt;
}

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
  fields.Required("dusk", dusk);
  fields.Optional("keepClear", keepClear);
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
  SetTheStage();
}

// Done as the dusk begins to fall, so that what sinks into it goes dark with the backdrop.
void WinGlow::SetTheStage() {
  const Ref<LevelController> level = LevelManager::CurrentLevel();
  if (!level || keepClear.empty()) return;

  std::vector<const SceneObject*> victims;
  for (const Ref<SceneObject>& soul : level->targetSouls) {
    if (soul && soul->Parent()) victims.push_back(soul->Parent().Get());
  }
  const auto isVictim = [&victims](const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
      if (std::ranges::count(victims, at) > 0) return true;
    }
    return false;
  };

  std::vector<Rect> bands;
  for (const Ref<RectTransform>& band : keepClear) {
    if (band) bands.push_back(WorldArea(band->Self()));
  }
  std::vector<Rect> victimAreas;
  std::vector<std::pair<Ref<Renderer>, Rect>> lit;
  for (const Ref<Renderer>& renderer : level->Self().GetAllInChildren<Renderer>()) {
    if (!renderer->Enabled() || renderer->pass != DrawPass::World || renderer->order <= dusk->order) continue;
    const std::optional<Rect> area = BoundsOf(*renderer);
    if (!area) continue;
    if (isVictim(renderer->Self())) {
      victimAreas.push_back(*area);
    } else if (std::ranges::any_of(bands, [&](const Rect& band) { return band.Overlaps(*area); })) {
      renderer->order = dusk->order - 1;
    } else {
      lit.emplace_back(renderer, *area);
    }
  }

  const auto hud = InGameUIManager::Instance();
  const Ref<sdk::CrossPromoCard> card = hud ? hud->CrossPromoCardToShow() : nullptr;
  if (!card || bands.size() < 2) return;
  SceneObject& cardObject = card->Self();
  const float scaleNow = cardObject.LocalScale().x;
  if (scaleNow <= 0) return;
  const Vec2 size = WorldArea(cardObject).Size() / scaleNow;
  const Rect stage{
      {bands.front().min.x, std::ranges::min(bands, {}, [](const Rect& band) { return band.max.y; }).max.y},
      {bands.front().max.x, std::ranges::max(bands, {}, [](const Rect& band) { return band.min.y; }).min.y}};
  std::vector<Rect> litAreas;
  for (const auto& [renderer, area] : lit) litAreas.push_back(area);
  const CardPlace place = PlaceCard(size, stage, kLargestCard, kSmallestCard, victimAreas, litAreas);
  if (place.scale <= 0) return;
  cardObject.SetLocalScale(Vec3(place.scale, place.scale, 1));
  cardObject.SetPosition({place.center, cardObject.Position().z});
  for (const size_t covered : place.coveredProps) lit[covered].first->order = dusk->order - 1;
}

void WinGlow::Reset() {
  SetAlphaNow(fadesIn, 0);
  SetAlphaNow(fadesOut, 1);
}

}  // namespace morvane::game
