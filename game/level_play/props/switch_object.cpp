/*
 * Flips a flag with each press and sets both the target's visibility and the switch's picture from
 * it, so that the two change together.
 */
#include "game/level_play/props/switch_object.h"

namespace morvane::game {

void SwitchObject::Describe(Fields& fields) {
  fields.Required("switchRenderer", switchRenderer);
  fields.Required("targetRenderer", targetRenderer);
  fields.Required("onSprite", onSprite);
  fields.Required("offSprite", offSprite);
}

void SwitchObject::SwitchPressed() {
  isOn = !isOn;
  targetRenderer->SetActive(isOn);
  switchRenderer->image = isOn ? onSprite : offSprite;
}

}  // namespace morvane::game
