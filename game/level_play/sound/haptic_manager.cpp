#include "game/level_play/sound/haptic_manager.h"

namespace morvane::game {

void HapticManager::PlaySuccessHaptic() {}

}  // namespace morvane::game
