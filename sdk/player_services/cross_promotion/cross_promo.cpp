/*
 * Maps promotions to their content fields and picks the image list for a resolution. The fields
 * are all optional, so code that uses a promotion must expect empty texts and lists.
 */
#include "sdk/player_services/cross_promotion/cross_promo.h"

#include <stdexcept>

namespace morvane::sdk {

void CrossPromo::Describe(Fields& fields) {
  fields.Optional("title", title);
  fields.Optional("clickUrl", clickUrl);
  fields.Optional("impressionUrl", impressionUrl);
  fields.Optional("localImagePath", localImagePath);
  fields.Optional("hrImages", hrImages);
  fields.Optional("mrImages", mrImages);
  fields.Optional("lrImages", lrImages);
  fields.Optional("videoUrl", videoUrl);
  fields.Optional("remoteVideoExtension", remoteVideoExtension);
  fields.Optional("localVideoPath", localVideoPath);
  fields.Optional("iosAppID", iosAppID);
  fields.Optional("iosDeeplinkUrl", iosDeeplinkUrl);
}

// The reference points into this promotion and must not outlive it.
const std::vector<std::string>& CrossPromo::Images(Resolution resolution) const {
  switch (resolution) {
    case Resolution::LowResolution: return lrImages;
    case Resolution::MediumResolution: return mrImages;
    case Resolution::HighResolution: return hrImages;
  }
  // Reached when the enum holds a number outside its three names, for instance after a cast.
  throw std::out_of_range("No such resolution: " + EnumName(resolution));
}

void CrossPromoData::Describe(Fields& fields) {
  fields.Optional("PinnedPromoId", pinnedPromoId);
  fields.Optional("Promos", promos);
}

}  // namespace morvane::sdk
