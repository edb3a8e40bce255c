#include "game/level_play/win/win_glow.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/win/card_place.h"
#include "game/level_play/win/framing.h"
#include "game/level_play/win/in_sight.h"
#include "game/level_play/win/of_the_room.h"
#include "sdk/player_services/cross_promotion/cross_promo_card.h"

namespace morvane::game {
namespace {

constexpr float kFadeInTime = 0.6f;
constexpr float kFadeOutTime = 0.25f;
constexpr float kGlideTime = 0.5f;
// Room kept between the card and what it makes way for, in shares of the screen's height.
constexpr float kCardClearance = 0.02f;
// How far past its box a band of the page is drawn, in world units.
constexpr float kBandReach = 0.08f;
// How far into its holder's picture, as a share of the holder's height, what rests on it may reach: a cup
// stands a little below the top of a shelf's board.
constexpr float kRestingDepth = 0.3f;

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

// Nothing stays lit in the air: what stands on or hangs from a prop that sinks into the dusk goes with it,
// and so on, for what stands on that. Moves them from `lit` to the end of `sunk`.
void SinkWhatRestsOn(std::vector<std::pair<Ref<Renderer>, Rect>>& sunk,
                     std::vector<std::pair<Ref<Renderer>, Rect>>& lit) {
  // Its foot on the holder's top, or its head at the holder's foot: what only stands before a tall prop, such
  // as a shaft of light, is not held by it.
  const auto restsOn = [](const Rect& prop, const Rect& holder) {
    const float middle = prop.Center().x;
    if (middle < holder.min.x - kBandReach || middle > holder.max.x + kBandReach) return false;
    const float depth = std::max(kBandReach, holder.Height() * kRestingDepth);
    const bool stands = prop.min.y >= holder.max.y - depth && prop.min.y <= holder.max.y + kBandReach;
    const bool hangs = prop.max.y <= holder.min.y + depth && prop.max.y >= holder.min.y - kBandReach;
    return stands || hangs;
  };
  for (size_t from = 0; from < sunk.size(); ++from) {
    const Rect holder = sunk[from].second;
    const auto held =
        std::ranges::partition(lit, [&](const auto& each) { return !restsOn(each.second, holder); });
    sunk.insert(sunk.end(), held.begin(), held.end());
    lit.erase(held.begin(), held.end());
  }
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
  EventManager::OnEndPageShown.Add(this, &WinGlow::Glide);
  LevelManager::OnDeletingPrevLevel.Add(this, &WinGlow::Reset);
  Reset();
}

void WinGlow::OnDisable() {
  EventManager::OnLevelCompleted.RemoveAll(this);
  EventManager::OnEndPageShown.RemoveAll(this);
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

// Done as the dusk begins to fall, so that what sinks into it goes dark with the backdrop. The victims have
// come to rest by then; the view that frames them is chosen now, and what depends on where the page's parts
// fall is worked out for that view.
void WinGlow::SetTheStage() {
  const Ref<LevelController> level = LevelManager::CurrentLevel();
  if (!level || keepClear.empty()) return;

  // The victims, and what the level keeps in sight beside them.
  std::vector<const SceneObject*> victims;
  for (const Ref<SceneObject>& soul : level->targetSouls) {
    if (soul && soul->Parent()) victims.push_back(soul->Parent().Get());
  }
  for (const Ref<InSight>& kept : level->Self().GetAllInChildren<InSight>()) victims.push_back(&kept->Self());
  std::vector<const SceneObject*> ofTheRoom;
  for (const Ref<OfTheRoom>& held : level->Self().GetAllInChildren<OfTheRoom>())
    ofTheRoom.push_back(&held->Self());
  const auto isBelowAny = [](const SceneObject& object, const std::vector<const SceneObject*>& roots) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
      if (std::ranges::count(roots, at) > 0) return true;
    }
    return false;
  };

  std::vector<Rect> victimAreas;
  std::vector<std::pair<Ref<Renderer>, Rect>> others;
  // What the backdrop holds up goes down with it, whatever the page leaves free.
  std::vector<std::pair<Ref<Renderer>, Rect>> withTheRoom;
  for (const Ref<Renderer>& renderer : level->Self().GetAllInChildren<Renderer>()) {
    if (!renderer->Enabled() || renderer->pass != DrawPass::World || renderer->order <= dusk->order) continue;
    const std::optional<Rect> area = BoundsOf(*renderer);
    if (!area) continue;
    if (isBelowAny(renderer->Self(), victims)) {
      victimAreas.push_back(*area);
    } else if (isBelowAny(renderer->Self(), ofTheRoom)) {
      withTheRoom.emplace_back(renderer, *area);
    } else {
      others.emplace_back(renderer, *area);
    }
  }

  const View now = Frame(victimAreas, *level, 0, 0);
  const auto hud = InGameUIManager::Instance();
  const Ref<sdk::CrossPromoCard> card = hud ? hud->CrossPromoCardToShow() : nullptr;
  const float scaleNow = card ? card->Self().LocalScale().x : 0;
  // The card's size on the screen, as a share of its height, and in the world under the view as it is now.
  const Vec2 cardNow = scaleNow > 0 ? WorldArea(card->Self()).Size() / scaleNow : Vec2(0);

  // What the end page leaves and takes under a view: its bands, what of the room stays lit, and the card.
  struct Plan {
    View view;
    std::vector<Rect> bands;
    std::vector<std::pair<Ref<Renderer>, Rect>> lit;
    std::vector<std::pair<Ref<Renderer>, Rect>> sunk;
    std::optional<CardPlace> card;
  };
  const auto planFor = [&](const View& view) {
    Plan plan{.view = view, .sunk = withTheRoom};
    // A point of the world under the framed view, where the page's parts will be once the view has moved.
    const auto toFramed = [&](Vec2 point) { return view.ScreenToWorld(now.WorldToScreen(point)); };
    for (const Ref<RectTransform>& band : keepClear) {
      if (!band) continue;
      const Rect area = WorldArea(band->Self());
      plan.bands.push_back({toFramed(area.min), toFramed(area.max)});
    }
    // What is drawn of a band reaches a little past its box: the coffin on the bar, an outline.
    const auto reaches = [&](const Rect& band, const Rect& area) {
      return Rect{band.min - Vec2(kBandReach), band.max + Vec2(kBandReach)}.Overlaps(area);
    };
    for (const auto& [renderer, area] : others) {
      if (std::ranges::any_of(plan.bands, [&](const Rect& band) { return reaches(band, area); })) {
        plan.sunk.emplace_back(renderer, area);
      } else {
        plan.lit.emplace_back(renderer, area);
      }
    }
    SinkWhatRestsOn(plan.sunk, plan.lit);
    if (scaleNow <= 0 || plan.bands.size() < 2) return plan;
    const Vec2 size = cardNow * (view.orthographicSize / now.orthographicSize);
    const auto& bands = plan.bands;
    const Rect stage{
        {bands.front().min.x, std::ranges::min(bands, {}, [](const Rect& band) { return band.max.y; }).max.y},
        {bands.front().max.x,
         std::ranges::max(bands, {}, [](const Rect& band) { return band.min.y; }).min.y}};
    std::vector<Rect> litAreas;
    for (const auto& [renderer, area] : plan.lit) litAreas.push_back(area);
    const CardPlace place = PlaceCard(size, stage, kLargestCard, kSmallestCard, victimAreas, litAreas);
    if (place.scale > 0) plan.card = place;
    return plan;
  };

  Plan plan = planFor(framed.value_or(now));
  if (plan.card && plan.card->overVictims) {
    // No room beside the victims: the view makes room below them for the card at its smallest, or else
    // above them, where the room goes no lower.
    const std::optional<View> first = framed;
    const float reserve = cardNow.y * kSmallestCard / (2 * now.orthographicSize) + kCardClearance;
    bool roomFound = false;
    for (const auto& [reserveBelow, reserveAbove] : {std::pair(reserve, 0.0f), std::pair(0.0f, reserve)}) {
      Frame(victimAreas, *level, reserveBelow, reserveAbove);
      Plan roomier = planFor(framed.value_or(now));
      if (roomier.card && !roomier.card->overVictims) {
        plan = std::move(roomier);
        roomFound = true;
        break;
      }
    }
    if (!roomFound) framed = first;
  }

  if (plan.card) {
    SceneObject& cardObject = card->Self();
    cardObject.SetLocalScale(Vec3(plan.card->scale, plan.card->scale, 1));
    // The card lies on the page, which keeps its place on the screen as the view moves.
    const Vec2 placed = now.ScreenToWorld(plan.view.WorldToScreen(plan.card->center));
    cardObject.SetPosition({placed, cardObject.Position().z});
    std::vector<std::pair<Ref<Renderer>, Rect>> covered;
    std::vector<std::pair<Ref<Renderer>, Rect>> clear;
    for (size_t i = 0; i < plan.lit.size(); ++i) {
      (std::ranges::count(plan.card->coveredProps, i) > 0 ? covered : clear).push_back(plan.lit[i]);
    }
    SinkWhatRestsOn(covered, clear);
    plan.sunk.insert(plan.sunk.end(), covered.begin(), covered.end());
  }
  for (const auto& [renderer, area] : plan.sunk) renderer->order = dusk->order - 1;
}

// Chooses the view for the end page, with more of the screen's height kept free above the buttons and below
// the title's band by the shares given, and gives the view as it is now.
View WinGlow::Frame(const std::vector<Rect>& victimAreas, const LevelController& level, float reserveBelow,
                    float reserveAbove) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return View::Current();
  // A jolt still under way would leave the camera out of place.
  tween::Complete(camera->Self());
  const View now = camera->GetView();
  if (!home) home = now;
  if (victimAreas.empty() || keepClear.size() < 2 || !level.levelBG) return now;

  Rect subject = victimAreas.front();
  for (const Rect& area : victimAreas)
    subject = {glm::min(subject.min, area.min), glm::max(subject.max, area.max)};

  // The page's bands, full across, in shares of the screen.
  const auto share = [&now](Vec2 point) { return now.WorldToScreen(point) / Screen::Size(); };
  float below = 0;
  float above = 1;
  for (const Ref<RectTransform>& band : keepClear) {
    if (!band) continue;
    const Rect area = WorldArea(band->Self());
    if (share(area.Center()).y < 0.5f) {
      below = std::max(below, share(area.max).y);
    } else {
      above = std::min(above, share(area.min).y);
    }
  }

  // As far as both the backdrop and the dusk reach, so that no edge of either comes into view.
  Rect room = level.levelBG->Bounds();
  float overscan = level.levelBG->overscan;
  if (const auto* tint = dynamic_cast<const Sprite*>(dusk.Get()))
    overscan = std::min(overscan, tint->overscan);
  room.min.y -= overscan;
  room.max.y += overscan;

  framed = FrameFor(subject, now, Screen::Size().x / Screen::Size().y,
                    {{0, below + reserveBelow}, {1, above - reserveAbove}}, room);
  return now;
}

void WinGlow::Glide() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !framed) return;
  tween::Complete(camera->Self());
  tween::Move(camera->Self(), Vec3(framed->center, camera->Self().Position().z), kGlideTime)
      .Eased(Ease::InOutSine);
  tween::Value(camera->Self(), camera->orthographicSize, framed->orthographicSize, kGlideTime,
               [camera](float size) {
                 if (camera) camera->orthographicSize = size;
               })
      .Eased(Ease::InOutSine);
}

void WinGlow::Reset() {
  SetAlphaNow(fadesIn, 0);
  SetAlphaNow(fadesOut, 1);
  framed.reset();
  if (const Ref<Camera> camera = Camera::Main(); camera && home) {
    tween::Kill(camera->Self());
    camera->Self().SetPosition(Vec3(home->center, camera->Self().Position().z));
    camera->orthographicSize = home->orthographicSize;
  }
  home.reset();
}

}  // namespace morvane::game
