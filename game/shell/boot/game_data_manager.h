/*
 * Gives static access to the remote entries through the singleton; Entries() dereferences both the
 * instance and its reference, so both must be set before the first call.
 */
#pragma once

#include "game/level_play/state/nimbrel_remote_entries.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// Where the game finds its remote entries.
class GameDataManager final : public SceneSingleton<GameDataManager> {
 public:
  static NimbrelRemoteEntries& Entries() { return *Instance()->nimbrelRemoteEntries; }

  void Describe(Fields& fields) override { fields.Required("nimbrelRemoteEntries", nimbrelRemoteEntries); }

  Ref<NimbrelRemoteEntries> nimbrelRemoteEntries;
};

}  // namespace morvane::game
