/*
 * Runs scripts with faulty or complete field sets through ProblemsOf, which builds the stage in
 * check mode and returns the problem text. The table pairs a script with a fragment that its text
 * must contain, and the calls after it expect no text. Which scripts pass depends on the objects
 * and animations of the stage in script_test.cpp, so a change there can break a case here.
 */
#include "tests/game/level_scripts/script_test.h"

namespace morvane::game {
namespace {

using ScriptFieldsTest = ScriptTest;

TEST_F(ScriptFieldsTest, TheContentCheckFindsWhatWouldBreakAScript) {
  // A name has to match whole: the actor has anim04_die2 and anim04_die_withHat, but no
  // anim04_die, so Level54_MedicineAction must be refused.
  const std::pair<const char*, const char*> cases[] = {
      {"Level115_FireAction: {target: Man}", "fireFX: is required"},
      {"Level54_MedicineAction: {target: Man}", "anim04_die"},
      {"Level157_BaloonAction: {target: Man, flyinUpAnim: one}", "flyingIdle: is required"},
      {"Level171_DieAction: {target: Man, cableTarget: Friend, dieAnimName: four, electricInThePool: Hidden}",
       "has no animation \"four\""},
      {"Level118_RopeActions: {isLightRope: true, target: Man}", "lights: is required"},
      {"Level118_RopeActions: {lights: Shown}", "target: is required"},
      {"Level28_Shoes: {target: Man, trident: Spare, danceAnimName: one, endAnimName: two}",
       "destroyAfterUse"},
      {"LaserAction: {target: Man, targetAnimName: one, lasersParent: Rack, bloodsParent: Shown, "
       "laserLights: Shown, bloodEffect: Hidden}",
       "a child for each laser"},
      {"Level181_PlayTwoAction: {target1: Man, target2: Friend, target1_anim: one, target2_anim: pacing, "
       "secondSoul: Sparks, bloodPool: Sparks}",
       "within a second"},
      {"Level11_Action: {target: Man, triggerEventName: twang, initialAnimName: one, animNameOnTrigger: two, "
       "slingPoint: Man, vasePoint: Man, slingBall: Hidden, movePoints: [], vaseTrap: Shown, breakClip: "
       "sounds/pop, headSmashClip: sounds/pop}",
       "no event \"twang\""},
  };
  for (const auto& [script, problem] : cases) {
    EXPECT_THAT(ProblemsOf(script), testing::HasSubstr(problem)) << script;
  }
  // A light rope needs lights but no target. The two Level118_RopeActions rows in the table show
  // the reverse: without isLightRope the target is required.
  EXPECT_EQ(ProblemsOf("Level118_RopeActions: {isLightRope: true, lights: Shown}"), "");
  EXPECT_EQ(
      ProblemsOf(
          "Level44_DieAction: {target: Man, dieAnimName: '', friendTarget: Friend, friendDieAnimName: one}"),
      "");
}

}  // namespace
}  // namespace morvane::game
