#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/tinted.h"

namespace morvane::game {

// Sets the stage for a win: dusk and turning rays come up between the backdrop and the cast, and the HUD
// steps aside. The next level finds all as it was.
class WinGlow final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void Reset();

  std::vector<Ref<ITinted>> fadesIn;
  std::vector<Ref<ITinted>> fadesOut;
  Ref<SceneObject> rays;  // Goes to where the soul rises.
};

}  // namespace morvane::game
