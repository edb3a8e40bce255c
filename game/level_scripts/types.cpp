/*
 * Hands one registry to each family's register function in turn, so that a single call makes the
 * scripts of all these families known. A family adds its own types, as RegisterTrapActions does
 * with its five trap actions, and this function knows only the families. A new family needs a call
 * here, or its types do not reach the registry by this route.
 */
#include "game/level_scripts/types.h"

#include "game/level_scripts/families.h"

namespace morvane::game {

void RegisterLevelScriptTypes(TypeRegistry& types) {
  RegisterPlainBlows(types);
  RegisterBrewingTrouble(types);
  RegisterAftermaths(types);
  RegisterBlowsWithCompany(types);
  RegisterBlowsWithProps(types);
  RegisterSecondSouls(types);
  RegisterWeather(types);
  RegisterFallingThings(types);
  RegisterTampering(types);
  RegisterLasers(types);
  RegisterFromAbove(types);
  RegisterLuredTargets(types);
  RegisterHarmlessTries(types);
  RegisterPreparations(types);
  RegisterChains(types);
  RegisterSetups(types);
  RegisterDetours(types);
  RegisterEndingVariants(types);
  RegisterTimelyMoves(types);
  RegisterLeverArms(types);
  RegisterLevers(types);
  RegisterSignalledMoves(types);
  RegisterCuedShots(types);
  RegisterTrapWindow(types);
  RegisterEventActions(types);
  RegisterArmingMoves(types);
  RegisterTrapActions(types);
  RegisterDrainingPool(types);
  RegisterScenerySwaps(types);
  RegisterSceneryMotions(types);
  RegisterItemActions(types);
  RegisterHeldProps(types);
}

}  // namespace morvane::game
