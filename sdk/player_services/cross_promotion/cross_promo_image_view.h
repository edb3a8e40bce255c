#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "sdk/player_services/cross_promotion/cross_promo.h"

namespace morvane::sdk {

// Shows one of a promotion's pictures.
class CrossPromoImageView final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Changes nothing, and says so, when the promotion has no picture at all.
  bool LoadImage(const CrossPromo& promo, Resolution resolution);
  // Lets go of a downloaded picture.
  void Unload();

 private:
  Ref<UiImage> image;
  bool localImage = false;
};

}  // namespace morvane::sdk
