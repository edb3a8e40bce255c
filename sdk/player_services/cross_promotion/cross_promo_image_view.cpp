/*
 * Puts a promotion's picture, downloaded or shipped, into the scene's image, and remembers which
 * of the two it was, so that `Unload` clears a downloaded one but leaves the shipped one showing.
 */
#include "sdk/player_services/cross_promotion/cross_promo_image_view.h"

#include "sdk/player_services/cross_promotion/plaudex.h"

namespace morvane::sdk {

void CrossPromoImageView::Describe(Fields& fields) {
  fields.Required("image", image);
}

bool CrossPromoImageView::LoadImage(const CrossPromo& promo, Resolution resolution) {
  const PromoImage loaded = Plaudex::LoadRandomImage(promo, resolution);
  if (!loaded.image) return false;
  image->image = loaded.image;
  localImage = loaded.isLocal;
  return true;
}

void CrossPromoImageView::Unload() {
  if (image && !localImage) image->image = {};
}

}  // namespace morvane::sdk
