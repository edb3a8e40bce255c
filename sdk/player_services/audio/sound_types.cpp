/*
 * Names the content fields of ranges and sound keys, all optional so that absent ones are
 * accepted, and draws random values from a range.
 */
#include "sdk/player_services/audio/sound_types.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"

namespace morvane::sdk {

void RangedFloat::Describe(Fields& fields) {
  fields.Optional("minValue", minValue);
  fields.Optional("maxValue", maxValue);
}

float RangedFloat::Draw() const {
  return Random::Range(minValue, maxValue);
}

void SoundEnum::Describe(Fields& fields) {
  fields.Optional("Name", name);
  fields.Optional("Id", id);
}

}  // namespace morvane::sdk
