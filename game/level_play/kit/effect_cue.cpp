#include "game/level_play/kit/effect_cue.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/tween/tweens.h"
#include "game/level_play/sound/sound_manager.h"

namespace morvane::game {

void EffectCue::Describe(Fields& fields) {
  fields.Optional("sound", sound);
  fields.Optional("shake", shake);
}

void EffectCue::OnEnable() {
  if (const auto manager = SoundManager::Instance()) manager->PlaySelectedSound(sound);

  // One jolt on top of another would leave the camera out of place.
  const Ref<Camera> camera = Camera::Main();
  if (shake > 0 && camera && Tween::AllOf(camera->Self()).empty()) {
    tween::PunchPosition(camera->Self(), {shake / 3, -shake, 0}, 0.4f, 20);
  }
}

}  // namespace morvane::game
