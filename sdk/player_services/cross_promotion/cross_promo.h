#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/player_services/serializable_dictionary.h"

namespace morvane::sdk {

enum class Resolution { LowResolution, MediumResolution, HighResolution };

// One promoted game.
struct CrossPromo {
  void Describe(Fields& fields);
  // Throws `std::out_of_range` for a value that is no resolution.
  const std::vector<std::string>& Images(Resolution resolution) const;

  std::string title;
  std::string clickUrl;
  std::string impressionUrl;
  // The shipped drawing that is shown when no download can be.
  std::string localImagePath;
  std::vector<std::string> hrImages;
  std::vector<std::string> mrImages;
  std::vector<std::string> lrImages;
  std::string videoUrl;
  // With its dot.
  std::string remoteVideoExtension;
  // A shipped file, by its path in the content.
  std::string localVideoPath;
  std::int64_t iosAppID = 0;
  std::string iosDeeplinkUrl;
};

// The promotions by their ids, and the one that pinned cards show.
struct CrossPromoData {
  void Describe(Fields& fields);

  std::string pinnedPromoId;
  SerializableDictionary<CrossPromo> promos;
};

}  // namespace morvane::sdk
