#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"

namespace morvane::game {

class InteractiveTarget;

// The ending of a drawing level: what has been drawn comes true.
class MorvaneController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ZoravReasonDrawingCompleted() { StartRoutine(SpawnZoravEffectsAndFinishLevel()); }

  Ref<UiImage> zoravTypeImage;  // The finished drawing.

 private:
  Routine SpawnZoravEffectsAndFinishLevel();
  void Puff(SceneObject& parent, Vec3 localPosition) const;

  Template zoravTypeCompletedEffectTemplate;  // Without it the final blow comes at once.
  std::string zoravAnimName;
  Ref<InteractiveTarget> morvaneTarget;
};

}  // namespace morvane::game
