/*
 * Makes a captioned picture story of one played level. Follow hooks the strip to the run's events,
 * whose handlers either shoot at once or queue pictures for later; OnFrame takes a queued picture
 * when its time has come. A new move, the final blow and the win each clear the queue, so that no
 * picture appears under the caption of something already past. Sheet and Card then lay out the
 * shots.
 */
#include "tools/playtest/strip.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/sdl/screenshot.h"
#include "tools/playtest/collage.h"

namespace morvane::playtest {
namespace {

constexpr int kShotHeight = 480;
constexpr int kThumbnailHeight = 240;
constexpr int kSheetWidth = 1400;
constexpr int kWideSheetWidth = 1920;
constexpr size_t kMostShotsOnNarrowSheet = 10;

// Seconds after a move, a wrong prop's move and an impact.
constexpr std::array kGagDelays = {0.35, 1.0, 2.2, 4.0};
// Delays must rise, here and in the other lists, because OnFrame looks only at the front of the
// queue.
constexpr std::array kTimelineDelays = {0.8, 1.6, 2.2, 2.8, 3.5, 4.4};
constexpr double kReactionDelay = 0.45;
constexpr double kImpactDelay = 0.12;

// Shares of the completing animation.
constexpr std::array kEndingShares = {0.3, 0.65};

// The event with which an ending marks its impact. A picture planned this close to that is dropped.
constexpr std::string_view kHitEvent = "hit";
constexpr double kShortestGap = 0.3;

}  // namespace

void Strip::Follow(LevelRun& run) {
  run.moving.Add(this, &Strip::OnMove);
  run.player.hand.lifting.Add(this, &Strip::OnLifting);
  run.blowStruck.Add(this, &Strip::OnBlow);
  run.levelWon.Add(this, &Strip::OnWon);
  Frame::Draw.Add(this, &Strip::OnFrame);
}

void Strip::Shoot(const std::string& caption) {
  shots.push_back({Shrunk(CaptureScreen(), kShotHeight), caption, isRetrying});
}

void Strip::OnMove(const Move& move) {
  // Taken before the first move touches anything; Card uses this picture as the level's opening.
  if (shots.empty()) Shoot(title);
  // These kinds leave the queue alone, so the pictures planned for the move before are still
  // taken.
  if (move.kind == Move::Kind::Hurry || move.kind == Move::Kind::Miss) return;
  planned.clear();
  moveUnderWay = move;

  // Of a run of retries only the last is kept.
  isRetrying = move.kind == Move::Kind::Retry;
  while (isRetrying && shots.back().isOfRetry) shots.pop_back();
}

void Strip::OnLifting(Vec2 from, Vec2 to) {
  // Taking the move out means that only the first lift after it is pictured; further lifts find
  // nothing and return.
  const std::optional<Move> move = std::exchange(moveUnderWay, std::nullopt);
  if (!move) return;
  if (move->kind == Move::Kind::Detour) {
    // The same wrong move is pictured once, however often it is made.
    if (std::ranges::count(detoursShown, move->text) == 0) Plan(kReactionDelay, "wrong: " + move->text);
    detoursShown.push_back(move->text);
    return;
  }

  // A retry does not raise the count, so the numbers follow the moves that are not retries.
  Shoot(isRetrying ? "again: " + move->text : fmt::format("{}. {}", ++moveCount, move->text));
  Bitmap& picture = shots.back().picture;
  // Screen pixels count up from the bottom, picture rows down from the top. On a screen 1920 high
  // with a picture 480 high the scale is 0.25, so (400, 1520) becomes (100, 100).
  const auto inPicture = [scale = static_cast<float>(picture.size.y) / Screen::Size().y](Vec2 pixel) {
    return Vec2(pixel.x, Screen::Size().y - pixel.y) * scale;
  };
  MarkGesture(picture, inPicture(from), inPicture(to));
  const bool isStory = static_cast<bool>(Scenes::FindWithTag("TimelineLevel"));
  // The two lists differ in length and thus in type; the span gives both branches a common one.
  for (const double delay : isStory ? std::span<const double>(kTimelineDelays) : kGagDelays)
    Plan(delay, fmt::format("+{} s", delay));
}

void Strip::OnBlow(const game::InteractiveTarget& victim) {
  planned.clear();
  Plan(kImpactDelay, "final blow");
  if (!victim.targetSkelanim) return;

  for (const int track : {game::InteractiveTarget::kMainTrack, game::InteractiveTarget::kSideTrack}) {
    const Ref<TrackEntry> entry = victim.State().Current(track);
    if (!entry || entry->Name() != victim.currentlyPlayingAnim) continue;
    for (const double share : kEndingShares) {
      const double delay = share * entry->Duration();
      // Keeps the queue in order and its pictures apart, across both tracks too. After the impact
      // picture at 0.12 s, a 1 s animation loses its share at 0.3 s, which is not past 0.42, and
      // keeps the one at 0.65 s.
      if (delay > planned.back().time - Time::Real() + kShortestGap)
        Plan(delay, fmt::format("blow +{:.1f} s", delay));
    }
  }
  victim.State().onEvent.Add(this, [this](const TrackEntry&, const EventDefinition& event) {
    if (event.name == kHitEvent) OnHit();
  });
}

void Strip::OnHit() {
  const double time = Time::Real() + kImpactDelay;
  // Drops whatever is due before the hit's picture as well as just after it, so pushing to the
  // front keeps the queue in order. A hit at 10 s is shot at 10.12 and clears all that is due
  // before 10.42.
  std::erase_if(planned, [time](const Planned& shot) { return shot.time < time + kShortestGap; });
  planned.push_front({time, "hit"});
}

void Strip::OnWon() {
  planned.clear();
  // No delay, but still queued: the picture is taken by the next OnFrame, not inside the event.
  Plan(0, "ending");
}

void Strip::OnFrame() {
  if (planned.empty() || Time::Real() < planned.front().time) return;
  Shoot(planned.front().caption);
  // Kept apart because later shots may follow, and Card needs this one even then.
  if (planned.front().caption == "ending") ending = shots.back().picture;
  planned.pop_front();
}

void Strip::Plan(double delay, std::string caption) {
  planned.push_back({Time::Real() + delay, std::move(caption)});
}

Bitmap Strip::Sheet() const {
  std::vector<Bitmap> pictures;
  for (const Shot& shot : shots) pictures.push_back(Captioned(shot.picture, shot.caption));
  return Tiled(pictures, shots.size() > kMostShotsOnNarrowSheet ? kWideSheetWidth : kSheetWidth);
}

Bitmap Strip::Card(bool hasPassed) const {
  // Needs at least one shot, or `at` throws. A level that was never won shows its last shot in
  // place of the ending.
  std::vector<Bitmap> pictures{Shrunk(shots.at(0).picture, kThumbnailHeight),
                               Shrunk(ending.value_or(shots.back().picture), kThumbnailHeight)};
  // The end page too, once the level has come so far.
  if (ending && shots.back().caption != "ending")
    pictures.push_back(Shrunk(shots.back().picture, kThumbnailHeight));
  return Captioned(Tiled(pictures, kSheetWidth), hasPassed ? title : title + " FAILED");
}

}  // namespace morvane::playtest
