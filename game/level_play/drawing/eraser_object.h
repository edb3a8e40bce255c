#pragma once

#include "engine/scene/event_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scratch_card.h"

namespace morvane::game {

// A cover that the player rubs away. When enough of it is gone, the rest goes too.
class EraserObject final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Enable() { Revive(true); }
  void Disable() { Revive(false); }
  void Revive(bool shown) { scratchCardManager->SetActive(shown); }
  bool IsErased() const { return isErased; }

  Ref<ScratchCard> eraseProgress;

 private:
  void Awake() override;
  void DoOnComplete();

  Ref<SceneObject> scratchCardManager;  // The card, with all that goes when it does.
  EventList onCompleteAdditional;
  float erasedValueForComplete = 0.5f;
  bool isErased = false;
};

}  // namespace morvane::game
