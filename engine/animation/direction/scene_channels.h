#pragma once

#include <vector>

#include "engine/animation/clips/clip_library.h"
#include "engine/content/reader.h"
#include "engine/scene/scene_object.h"

namespace morvane {

// The properties of scene objects that a timeline or an animator keys, as the channels of a pose. Only what
// is keyed is ever written, and only when its value changes, so scripts and tweens keep the rest.
class SceneChannels {
 public:
  // Reads a clip whose keys name objects by their paths.
  ClipPtr ReadClip(const Node& node, Reader& reader);

  // The values that the objects were authored with.
  const Pose& RestPose();

  void Write(const Pose& pose);

  // Makes the next `Write` set everything that is keyed.
  void Forget() { written.clear(); }

 private:
  class Binder;

  // A keyed object, and which of its channels are keyed.
  struct Target {
    Ref<SceneObject> object;
    std::vector<bool> keyed;
  };

  void WriteTarget(const Target& target, size_t firstChannel, const Pose& pose) const;

  std::vector<Target> targets;
  Pose rest;
  Pose written;
  bool colorsKnown = false;
};

}  // namespace morvane
