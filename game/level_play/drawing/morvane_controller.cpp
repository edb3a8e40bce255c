/*
 * Plays the end of the level as one timed routine: a puff on the finished drawing, the final blow
 * on the target, then a puff on the target. Each puff is a new copy of the effect template with
 * its own sound.
 */
#include "game/level_play/drawing/morvane_controller.h"

#include "game/level_play/interactables/steps.h"
#include "game/level_play/sound/sound_action.h"
#include "game/level_play/sound/sound_manager.h"

namespace morvane::game {

void MorvaneController::Describe(Fields& fields) {
  fields.Required("zoravTypeImage", zoravTypeImage);
  fields.Optional("zoravTypeCompletedEffectTemplate", zoravTypeCompletedEffectTemplate);
  fields.Required("morvaneTarget", morvaneTarget);
  fields.Animation("zoravAnimName", zoravAnimName, morvaneTarget);
  fields.Method("ZoravReasonDrawingCompleted", this, &MorvaneController::ZoravReasonDrawingCompleted);
}

Routine MorvaneController::SpawnZoravEffectsAndFinishLevel() {
  if (!zoravTypeCompletedEffectTemplate) {
    FinalBlow(*morvaneTarget, zoravAnimName);
    co_return;
  }

  Puff(zoravTypeImage->Self(), {0, 0, -1});
  // The blow lands 1.25 seconds after the first puff, and the second puff follows 0.2 seconds
  // after the blow.
  co_await Seconds(1.25f);
  FinalBlow(*morvaneTarget, zoravAnimName);
  if (const auto sound = Self().Get<SoundAction>()) sound->PlaySound();
  co_await Seconds(0.2f);
  Puff(morvaneTarget->Self(), {0, 5, -1});
}

void MorvaneController::Puff(SceneObject& parent, Vec3 localPosition) const {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::Puff);
  const Ref<SceneObject> effect = zoravTypeCompletedEffectTemplate.Instantiate(&parent);
  // The offset is local to the parent, and it is set before the effect is switched on.
  effect->SetLocalPosition(localPosition);
  effect->SetActive(true);
}

}  // namespace morvane::game
