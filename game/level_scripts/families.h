/*
 * Declares the functions that bring level scripts into a TypeRegistry, grouped by the folder their
 * sources live in. The script classes sit in unnamed namespaces, so other files cannot name them,
 * and a function such as RegisterAftermaths is their way out: it passes its classes to types.Add
 * on the registry it is given by reference.
 */
#pragma once

#include "engine/content/type_registry.h"

// Only content names a level script, so none has a header. Each file offers one of these instead.

namespace morvane::game {

// final_blows/
void RegisterPlainBlows(TypeRegistry& types);
void RegisterBrewingTrouble(TypeRegistry& types);
void RegisterAftermaths(TypeRegistry& types);
void RegisterBlowsWithCompany(TypeRegistry& types);
void RegisterBlowsWithProps(TypeRegistry& types);
// A script in this family also checks its settings as a whole: Validate throws when two endings
// lie more than a second apart.
void RegisterSecondSouls(TypeRegistry& types);

// moving_props/
void RegisterWeather(TypeRegistry& types);
void RegisterFallingThings(TypeRegistry& types);
void RegisterTampering(TypeRegistry& types);

// chases_and_shots/
void RegisterLasers(TypeRegistry& types);
void RegisterFromAbove(TypeRegistry& types);
void RegisterLuredTargets(TypeRegistry& types);

// open_steps/
void RegisterHarmlessTries(TypeRegistry& types);
void RegisterPreparations(TypeRegistry& types);

// locked_steps/
void RegisterChains(TypeRegistry& types);
void RegisterSetups(TypeRegistry& types);
void RegisterDetours(TypeRegistry& types);

// by_target_state/
void RegisterEndingVariants(TypeRegistry& types);
void RegisterTimelyMoves(TypeRegistry& types);

// task_signals/
void RegisterLeverArms(TypeRegistry& types);
void RegisterLevers(TypeRegistry& types);
void RegisterSignalledMoves(TypeRegistry& types);

// event_timing/
void RegisterCuedShots(TypeRegistry& types);
void RegisterTrapWindow(TypeRegistry& types);
// The classes behind this one implement IEventAction, not IInteractableAction.
void RegisterEventActions(TypeRegistry& types);

// traps/
void RegisterArmingMoves(TypeRegistry& types);
void RegisterTrapActions(TypeRegistry& types);
void RegisterDrainingPool(TypeRegistry& types);

// scenery/
void RegisterScenerySwaps(TypeRegistry& types);
void RegisterSceneryMotions(TypeRegistry& types);

// reusable/
void RegisterItemActions(TypeRegistry& types);
void RegisterHeldProps(TypeRegistry& types);

}  // namespace morvane::game
