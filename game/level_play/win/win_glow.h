#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tinted.h"

namespace morvane {
class RectTransform;
}

namespace morvane::game {

class LevelController;

// Sets the stage for a win: dusk and turning rays come up between the backdrop and the cast, and the HUD
// steps aside. As the end page appears, the view glides to frame the victims whole between the page's bands,
// as far as the backdrop reaches. The victims stay in the light, and so do the props between the bands; a
// prop that reaches into a band, lies where the promotion card goes or stands on the backdrop's own painting
// sinks into the dusk with the backdrop, and so does what rests on it. The card goes where it hides neither
// the victims nor what stays lit. The next level finds all as it was.
class WinGlow final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The card's scale at most and at least.
  static constexpr float kLargestCard = 0.82f;
  static constexpr float kSmallestCard = 0.45f;

  // What is drawn at or below this order lies in the dusk.
  int DuskOrder() const { return dusk ? dusk->order : 0; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void Reset();
  void SetTheStage();
  void Glide();
  View Frame(const std::vector<Rect>& victimAreas, const LevelController& level, float reserveBelow,
             float reserveAbove);

  std::vector<Ref<ITinted>> fadesIn;
  std::vector<Ref<ITinted>> fadesOut;
  Ref<SceneObject> rays;  // Goes to where the soul rises.
  Ref<Renderer> dusk;
  // The end page's bands, full across: its title and bar above, its buttons below.
  std::vector<Ref<RectTransform>> keepClear;

  // The view that the end page glides to, and the one that the level had.
  std::optional<View> framed;
  std::optional<View> home;
};

}  // namespace morvane::game
