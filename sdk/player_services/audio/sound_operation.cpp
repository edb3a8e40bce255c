/*
 * Builds the shared record of one playing sound and can pair it with a second one.
 */
#include "sdk/player_services/audio/sound_operation.h"

namespace morvane::sdk {

SoundOperation::SoundOperation(int id, Ref<AudioSource> source, float delay, Ref<CantorelGroup> group,
                               Vec2 randomRange, float volume, float fadeOut, bool randomPitch, int loop)
    : operationID(id),
      delayTime(delay),
      volume(volume),
      fadeOutAt(fadeOut),
      randomPitch(randomPitch),
      loop(loop),
      audioSource(std::move(source)),
      randomRange(randomRange),
      relatedGroup(std::move(group)) {}

// Sounds of a sub-group keep randomPitch false and an empty range until a caller sets them.
SoundOperation::SoundOperation(int id, Ref<AudioSource> source, float delay, Ref<CantorelSubGroup> subGroup,
                               float volume, float fadeOut, int loop)
    : operationID(id),
      delayTime(delay),
      volume(volume),
      fadeOutAt(fadeOut),
      loop(loop),
      audioSource(std::move(source)),
      subGroup(std::move(subGroup)) {}

// A null handle just clears the link. The loop count is copied now, so later changes here do not
// reach the other sound. This object must already be held by a shared_ptr, or the back link stays
// empty.
void SoundOperation::SetLoopOperation(const SoundHandle& other, bool temporary) {
  relatedOperation = other;
  if (!other) return;
  other->isActive = true;
  other->isTemporaryOperation = temporary;
  other->hasSpecialLoop = true;
  other->relatedOperation = weak_from_this();
  other->loop = loop;
}

}  // namespace morvane::sdk
