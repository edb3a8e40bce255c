/*
 * Plays shipped levels by touch to test tracing a guide, rubbing a cover away and the hints that
 * go with them. The drawing tests take their finger path from the guide's own colliders, so Trace
 * can follow a part or the whole of it, and they read progress from which colliders have been
 * switched off. The scratch test rubs strokes across an object and checks when the thing beneath
 * can be used.
 */
#include <algorithm>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/level_play/drawing/draw_mechanic_controller.h"
#include "game/level_play/drawing/eraser_object.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

constexpr Vec2 kOffTheGuide{0, -3};

class DrawingTest : public LevelTest {
 protected:
  DrawingTest() {
    StartShippedLevel("levels/level_29");
    for (const Ref<SceneObject>& piece : Guide().levelColliders) path.emplace_back(piece->Position());
  }

  static DrawMechanicController& Guide() { return Get<DrawMechanicController>("Page"); }

  static auto Covered() {
    // A piece that the stroke has covered has its collider off.
    return std::ranges::count_if(Guide().levelColliders, [](const Ref<SceneObject>& piece) {
      return !piece->Get<BoxCollider>()->Enabled();
    });
  }

  // The hand is the page's only sprite.
  static auto Hands() { return At("Page").GetAllInChildren<Sprite>().size(); }

  // Leaves the finger down.
  void Trace(size_t pieces, size_t stride = 1) {
    Press(path.front());
    for (size_t piece = 0; piece < pieces; piece += stride) MoveTo(path[piece]);
    // The last piece is reached whatever the stride: 11 pieces at stride 3 give 0, 3, 6, 9 and
    // then 10. At least one piece must be asked for, as 0 - 1 wraps round.
    MoveTo(path[pieces - 1]);
  }

  std::vector<Vec2> path;
};

TEST_F(DrawingTest, AnUnfinishedStrokeIsWipedAndBringsOneHandUntilTheNext) {
  // The second round starts with a hand on show, so it proves that a new stroke removes the hand
  // and that hands do not pile up.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Trace(path.size() / 2);
    EXPECT_GT(Covered(), 0);
    EXPECT_EQ(Hands(), 0);
    Lift();
    EXPECT_EQ(Covered(), 0);
    EXPECT_EQ(Hands(), 1);
  }
  EXPECT_FALSE(RunUntilWon(6));
}

TEST_F(DrawingTest, StrayingEndsTheStroke) {
  Trace(path.size() / 2);
  MoveTo(kOffTheGuide);
  // The finger is still down, and going over the whole path again must not revive the ended
  // stroke.
  for (const Vec2 point : path) MoveTo(point);
  EXPECT_EQ(Covered(), 0);
  Lift();
  EXPECT_FALSE(Guide().stepCompleted);
}

TEST_F(DrawingTest, AQuickStrokeThatOvershootsWinsOnce) {
  Trace(path.size(), /*stride=*/3);
  MoveTo(kOffTheGuide);
  Lift();
  EXPECT_EQ(Get<UiImage>("Page/Drawing").fillAmount, 1);
  // A second full stroke after the win must neither bring a hand nor win again.
  Trace(path.size());
  Lift();
  EXPECT_EQ(Hands(), 0);
  app.RunFor(10);
  EXPECT_EQ(winCount, 1);
}

TEST_F(DrawingTest, ASecondFingerDoesNotSpoilTheStroke) {
  Trace(path.size() / 2);
  // Finger 2 goes down off the guide, which would end the stroke if the drawing finger did it. The
  // first finger then carries on from where it stopped.
  Press(kOffTheGuide, 2);
  Lift(2);
  for (const Vec2 point : std::span(path).subspan(path.size() / 2)) MoveTo(point);
  Lift();
  EXPECT_TRUE(Guide().stepCompleted);
}

TEST_F(DrawingTest, TheHintHandCanCircleOverTheDrawing) {
  HintController::Instance()->DisplayDrawingLevelTutorial();
  const SceneObject& hand = *HintController::Instance()->Self().FindChild("Hand");
  app.RunFor(3);
  EXPECT_TRUE(hand.ActiveSelf());
  EXPECT_LT(glm::distance(Vec2(hand.Position()), PlaceOf("Page") + Vec2(0.5f, 0)), 0.1f);
}

// The guide's own hand goes round from the last piece and leaves nothing behind. A tip bought here starts at
// the first piece and draws the stroke as it goes, and comes back after each stroke that falls short.
TEST_F(DrawingTest, ABoughtTipDrawsTheWholeStrokeFromItsStart) {
  PlayerPrefsManager::SetPlayerHintCount(2);
  Click("Hint");
  const auto shownLines = [] { return At("Page").GetAllInChildren<LineRenderer>().size(); };
  EXPECT_EQ(shownLines(), 0) << "the button's own press brings only the guide's hand";
  app.RunFor(0.5);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 1);
  EXPECT_EQ(Hands(), 1) << "one hand, not a second one over the first";
  const SceneObject& hand = At("Page").GetInChildren<Sprite>()->Self();
  EXPECT_LT(glm::distance(Vec2(hand.Position()), path.front()), 0.05f);
  app.RunFor(2);
  ASSERT_EQ(shownLines(), 1);
  const LineRenderer& line = *At("Page").GetInChildren<LineRenderer>();
  EXPECT_GT(line.points.size(), 20);
  EXPECT_LT(glm::distance(line.points.front(), path.front()), 0.05f);
  EXPECT_EQ(Covered(), 0) << "the pieces are the player's to cover";

  Trace(path.size() / 2);
  EXPECT_EQ(Hands(), 0);
  EXPECT_EQ(shownLines(), 1) << "only the player's own line";
  Lift();
  app.RunFor(1);
  EXPECT_EQ(Hands(), 1);
  EXPECT_EQ(shownLines(), 1) << "the stroke is shown again";
}

using ScratchTest = LevelTest;

TEST_F(ScratchTest, WhatIsCoveredCannotBeUsedUntilEnoughIsRubbedAway) {
  StartShippedLevel("levels/level_24");
  // Strokes across the picture, from its middle.
  const Vec2 middle(Scenes::FindObject("Dust")->Position());
  const auto rubAcross = [&](float y) {
    Press(middle + Vec2(-0.8f, y));
    MoveTo(middle + Vec2(0.8f, y));
    Lift();
  };
  // One stroke near the top rubs away too little, so the tap on what lies beneath does not win.
  // The second stroke, lower down, is enough.
  rubAcross(0.85f);
  Tap("Gorgon");
  EXPECT_FALSE(RunUntilWon(6));

  rubAcross(-0.6f);
  EXPECT_TRUE(Get<EraserObject>("Dust").IsErased());
  FollowTip();
  EXPECT_TRUE(RunUntilWon());
}

}  // namespace

}  // namespace morvane::game
