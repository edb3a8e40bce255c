/*
 * Registers the configs, components and content types of the player services with the engine's
 * type registry, in groups that roughly follow the features: audio, inventory with haptics and
 * notifications, rating, update gate, cross promotion.
 */
#include "sdk/player_services/setup/types.h"

#include "sdk/player_services/audio/cantorel.h"
#include "sdk/player_services/audio/sound_components.h"
#include "sdk/player_services/cross_promotion/cross_promo_card.h"
#include "sdk/player_services/cross_promotion/plaudex_config.h"
#include "sdk/player_services/haptics/vibrator_config.h"
#include "sdk/player_services/inventory/knapsor_config.h"
#include "sdk/player_services/notifications/wendrel_config.h"
#include "sdk/player_services/rating/juralis_config.h"
#include "sdk/player_services/rating/starred_rating_prompt.h"
#include "sdk/player_services/update_gate/mandorin_config.h"
#include "sdk/player_services/update_gate/update_required_popup.h"

namespace morvane::sdk {

void RegisterPlayerServicesTypes(TypeRegistry& types) {
  types.Add<Cantorel, CantorelSettings, CantorelDictionary, CantorelSoundAction, PlayAudioOnce>();
  types.Add<CantorelGroup, CantorelSubGroup, CantorelBasicSoundItem>();
  types.Add<Item, KnapsorConfig, VibratorConfig, WendrelConfig>();
  // The two concrete prompts are listed, not the `RatingPromptBase` they share. Their own
  // `Describe` methods call the base's, so its fields are covered.
  types.Add<JuralisConfig, SimpleRatingPrompt, StarredRatingPrompt, StarRatingButton>();
  // The config requires a popup template whose root has this component, so the two belong
  // together.
  types.Add<MandorinConfig, UpdateRequiredPopup>();
  types.Add<PlaudexConfig, CrossPromoCard, CrossPromoImageView, CrossPromoVideoView>();
}

}  // namespace morvane::sdk
