#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/tween/tween.h"

namespace morvane {

// A tween of its own object that content sets up. It plays from its start whenever the object is switched on.
//
//   TweenAnimation: {move: [0, 0.2], duration: 1, ease: InOutSine, loops: -1, loopType: Yoyo}
class TweenAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  void Pause() { tween.SetPaused(true); }
  void Play() { tween.SetPaused(false); }
  void TogglePause() { tween.TogglePause(); }
  void Restart() { tween.Restart(); }

 private:
  void Awake() override;
  void OnEnable() override { Restart(); }
  void OnDisable() override { Pause(); }
  void OnDestroy() override { tween.Kill(); }

  Tween Create();

  // Exactly one of these is given. The first three are relative to the object's own local place.
  std::optional<Vec3> move;
  std::optional<float> rotate;
  std::optional<Vec2> scale;
  std::optional<float> fade;
  std::optional<Color> tint;
  std::optional<Vec3> punchPosition;
  std::optional<float> punchRotation;
  std::optional<Vec3> punchScale;

  float duration = 1;
  float delay = 0;
  std::optional<Easing> ease;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool from = false;
  bool unscaled = false;
  EventList onComplete;

  Tween tween;
};

}  // namespace morvane
