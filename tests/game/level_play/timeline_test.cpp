/*
 * Plays timelines in two shipped levels and in small levels written inline, and checks at chosen
 * moments which timeline objects are active, what can be touched and whether the level takes
 * input. A test starts a level, sets a timeline off by a drag, a tap or by activating an object,
 * and then lets app.RunFor carry time up to the moment of interest. The checks therefore depend on
 * the sum of the runs before them, and a changed duration usually means changed run lengths too.
 */
#include "engine/animation/timeline/playable_director.h"
#include "engine/graphics/particle_system.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/state/event_manager.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using testing::ElementsAre;

class TimelineTest : public LevelTest {
 protected:
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    // Names come in child order and ElementsAre compares count and order, so one more active
    // timeline than expected fails a check as well.
    for (const Ref<SceneObject>& timeline : At("Timelines").Children()) {
      if (timeline->ActiveSelf()) names.push_back(timeline->Name());
    }
    return names;
  }

  static bool CanTouch(std::string_view item) { return Get<InteractiveObject>(item).CanBeTouched(); }
};

TEST_F(TimelineTest, AGagHoldsThingsBackWhileItPlaysAndReturnsToTheStateBefore) {
  StartShippedLevel("levels/special_4");
  Drag("Paint", "Farmer");
  app.RunFor(3);
  Drag("EarlyKey", "Padlock");
  EXPECT_THAT(Shown(), ElementsAre("Airing"));
  // The level as a whole still takes input while the Clock refuses touches, so the gag holds items
  // back one by one and not through the level's lock.
  EXPECT_TRUE(Level().isLevelInteractable);
  EXPECT_FALSE(CanTouch("Clock"));
  EXPECT_FALSE(At("EarlyKey").ActiveSelf());
  EXPECT_FALSE(Get<Sprite>("Padlock").Enabled());

  // Three seconds on, the gag has given way to Red, and what it had hidden, the key and the
  // padlock's sprite, is there again.
  app.RunFor(3);
  EXPECT_THAT(Shown(), ElementsAre("Red"));
  EXPECT_TRUE(CanTouch("Clock") && CanTouch("EarlyKey"));
  EXPECT_TRUE(Get<Sprite>("Padlock").Enabled());
}

TEST_F(TimelineTest, WhatFollowsATimelineDependsOnTheStateBeforeItEachTimeItPlays) {
  StartShippedLevel("levels/special_2");
  // The same drag is made twice and just the state before it differs. The Carrot is inactive 1.2
  // seconds into the answer and has to be back for the second call.
  const auto feedCarrot = [this](const char* answer, const char* state) {
    Drag("Carrot", "Hat");
    app.RunFor(1.2);
    EXPECT_THAT(Shown(), ElementsAre(answer));
    EXPECT_FALSE(At("Carrot").ActiveSelf());
    app.RunFor(3);
    EXPECT_THAT(Shown(), ElementsAre(state));
  };
  feedCarrot("MouseOut", "Empty");
  Drag("Honey", "Hat");
  app.RunFor(4);
  feedCarrot("CarrotOut", "Occupied");
}

TEST_F(TimelineTest, TheFirstStateOnShowChoosesAndWithNoneTheItemGoesHome) {
  // Zebra is listed before Ant in timelineList but comes after it both by name and among the
  // children. With both shown, First must play. A choice by name or by child order would take Ant
  // and play Second.
  StartLevel(R"(
children:
  Item:
    extends: items/tap
    Sprite: {image: props/apple}
    InteractiveObject: {isCorrectPiece: true}
    TimelineActionWithStateControl: {timelineList: {Timelines/Zebra: Timelines/First, Timelines/Ant: Timelines/Second}}
  Timelines:
    children:
      Ant: {extends: timelines/state}
      Zebra: {extends: timelines/state}
      First: {extends: timelines/finale, PlayableDirector: {duration: 2}}
      Second: {extends: timelines/finale, PlayableDirector: {duration: 2}}
)");
  Tap("Item");
  // Neither state is active yet, so the tap finds no timeline to play: the item can be touched
  // again and input stays open.
  EXPECT_TRUE(Level().isLevelInteractable && CanTouch("Item"));

  int lastAnimsEnded = 0;
  EventManager::OnSpecialLevelLastAnimEnded.Add(&Level(), [&] { ++lastAnimsEnded; });
  At("Timelines/Ant").SetActive(true);
  At("Timelines/Zebra").SetActive(true);
  Tap("Item");
  // First has taken the place of Zebra, the state that was matched, while Ant, which was not used,
  // stays shown.
  EXPECT_THAT(Shown(), ElementsAre("Ant", "First"));
  // The timeline lasts two seconds. The check at 1.8 finds input locked and no win, and the one at
  // 2.2 finds a single win and a single end event.
  app.RunFor(1.8);
  EXPECT_FALSE(Level().isLevelInteractable || IsWon());
  app.RunFor(0.4);
  EXPECT_EQ(winCount, 1);
  EXPECT_EQ(lastAnimsEnded, 1);
}

TEST_F(TimelineTest, ATrapLocksInputAndHeedsOnlyTheObjectThatItWaitsFor) {
  StartLevel(R"(
children:
  Awaited: {at: [-2, 0], BoxCollider: {size: [1, 1]}}
  Stranger: {BoxCollider: {size: [1, 1]}}
  Trap:
    active: false
    BoxCollider: {size: [1, 1], isTrigger: true}
    PlayableDirector: {duration: 1, playOnAwake: true}
    InteractiveTrapForTimeline: {waitedObject: Awaited}
)");
  At("Trap").SetActive(true);
  // Stranger and Trap are given no place of their own and so overlap, yet three seconds bring no
  // win. Awaited stands two units off, which with boxes one unit wide leaves a gap of one.
  EXPECT_FALSE(RunUntilWon(3));
  EXPECT_FALSE(Level().isLevelInteractable);
  At("Awaited").SetLocalPosition(Vec3(0));
  // Once Awaited is moved onto the trap, 1.2 seconds must be enough for the win, a little more
  // than the director's one second.
  EXPECT_TRUE(RunUntilWon(1.2));
}

TEST_F(TimelineTest, ParticlesStartWithTheirClipAndOutliveTheTimeline) {
  StartLevel(R"(
children:
  Smoke: {extends: effects/smoke}
  Story:
    active: false
    PlayableDirector:
      playOnAwake: true
      tracks: [{ParticleKeepPlayingAfterTimelineTrack: {target: Smoke, during: [[1, 2]]}}]
)");
  At("Story").SetActive(true);
  // The clip covers seconds 1 to 2. At 0.9 the smoke has not begun, and at 9.9 it still plays,
  // long after the clip's end.
  app.RunFor(0.9);
  EXPECT_FALSE(Get<ParticleSystem>("Smoke").IsPlaying());
  app.RunFor(9);
  EXPECT_TRUE(Get<ParticleSystem>("Smoke").IsPlaying());
}

TEST_F(TimelineTest, ParticlesThatWereBusyThroughTheirFirstClipWaitForTheNextPlay) {
  StartLevel(R"(
children:
  Smoke: {extends: effects/smoke, active: true}
  Story:
    active: false
    PlayableDirector:
      playOnAwake: true
      tracks: [{ParticleKeepPlayingAfterTimelineTrack: {target: Smoke, during: [[1, 2], [9, 10]]}}]
)");
  At("Story").SetActive(true);
  // Smoke is active from the start, so it is busy during the whole first clip and is stopped at
  // 2.5. The run then goes on to 10.5, past the second clip at 9 to 10.
  app.RunFor(2.5);
  Get<ParticleSystem>("Smoke").Stop();
  app.RunFor(8);
  EXPECT_FALSE(Get<ParticleSystem>("Smoke").IsPlaying()) << "the second clip starts nothing";

  // A new play makes the first clip count again: 1.2 seconds in, the smoke is idle beforehand and
  // gets started.
  Get<PlayableDirector>("Story").Restart();
  app.RunFor(1.2);
  EXPECT_TRUE(Get<ParticleSystem>("Smoke").IsPlaying());
}

}  // namespace

}  // namespace morvane::game
