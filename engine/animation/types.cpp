#include "engine/animation/types.h"

#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/content/type_registry.h"

namespace morvane {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<BoneFollower, Skeleton>();
  types.AddFolder(Rig::kFolder, &Rig::Check);
}

}  // namespace morvane
