/*
 * Gives the animation tests a common fixture, a rig with known numbers and a matcher for places.
 * The constructor registers types and writes content but doesn't launch the application, so a
 * derived fixture can add its own types first and must then call app.Launch() before it spawns
 * anything.
 */
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/types.h"
#include "engine/graphics/types.h"
#include "engine/ui/types.h"
#include "tests/support/app_test.h"

namespace morvane {

// An application that knows the animation types, and has a small rig, "doll", to try them on.
class AnimationTest : public AppTest {
 protected:
  AnimationTest() {
    RegisterGraphicsTypes(app.setup.types);
    RegisterUiTypes(app.setup.types);
    RegisterAnimationTypes(app.setup.types);
    // The body rests at (0, 1) and the arm one to its right, at (1, 1). Slide has no duration of
    // its own: its last key makes it one second long.
    WriteContent("skeletons/doll.yaml", R"(
      bones:
        body: {at: [0, 1]}
        arm: {parent: body, at: [1, 0]}
      poses:
        left: {body.x: -2}
        raised: {body.y: 2}
      clips:
        stand: {duration: 1}
        slide: {ease: Linear, keys: {body.x: {0: 0, 1: 4}}, events: {0: start, 0.5: half, end: stop}})");
    WriteContent("skeletons/doll/more.yaml",
                 "clips: {hop: {duration: 1, ease: Linear, keys: {body.y: [0, 2, 0]}}}");
  }

  // A doll with these further fields.
  Ref<Skeleton> SpawnDoll(std::string_view fields = "") {
    // With no further fields a comma is left before the closing brace, which YAML allows in a flow
    // mapping.
    return Spawn(fmt::format("Skeleton: {{rig: doll, {}}}", fields))->Get<Skeleton>();
  }

  static Vec2 PlaceOf(const SkeletonPlayer& skeleton, std::string_view bone) {
    // The matrix column with index 3 is the translation, that is, where the bone's origin lies in
    // the object.
    return skeleton.BoneToObject(bone)[3];
  }
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  // Vec2 drops a z, so places in three dimensions can be matched too.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace morvane
