/*
 * Makes the animation types known to the registry it is given, and hands over the rig folder
 * together with the function that checks it.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/timeline/marker.h"
#include "engine/animation/timeline/playable_director.h"
#include "engine/animation/timeline/scene_tracks.h"
#include "engine/animation/timeline/skeleton_track.h"
#include "engine/animation/timeline/sound_track.h"
#include "engine/content/type_registry.h"

namespace morvane {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<BoneFollower, Skeleton, SkeletonGraphic>();
  types.Add<Animator, PlayableDirector>();
  // These are the concrete tracks. `Track` and `ClipTrack` leave functions pure, so they cannot be
  // created themselves.
  types.Add<ActivationTrack, MarkerTrack, PropertyTrack, SignalTrack, SkeletonTrack, SoundTrack>();
  types.AddFolder(Rig::kFolder, &Rig::Check);
}

}  // namespace morvane
