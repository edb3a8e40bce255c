/*
 * Decides at which levels a promotion is due, on which card and for which game. The choices of
 * card and game both come from one stored count of showings. Activation therefore pins the game
 * and switches the cards first and raises the count last; raised any earlier, the two choices
 * would be made from different counts.
 */
#include "engine/core/math.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "sdk/player_services/cross_promotion/cross_promo_card.h"
#include "sdk/player_services/cross_promotion/plaudex_config.h"

// The promotion cards of the HUD's end page. Two promotions take turns, twice on the big card and then twice
// on the small one.

namespace morvane::game {
namespace {

void ShowCard(const Ref<sdk::CrossPromoCard>& card, bool shown) {
  if (card) card->Self().SetActive(shown);
}

}  // namespace

bool InGameUIManager::CanShowCrossPromo() const {
  const NimbrelRemoteEntries& entries = GameDataManager::Entries();
  // Worked out in 64 bits, because the start level is a remote number and a far negative one would
  // overflow an int.
  const int64_t levelsSinceStart = int64_t{currentLevelNumber} - entries.crossPromoStartLevel;
  if (levelsSinceStart <= 0) return levelsSinceStart == 0;
  // With a start level of 5 and a frequency of 3, cards are due at levels 5, 8 and 11. A frequency
  // of 0 would divide by zero, so it means the start level alone.
  return entries.crossPromoFrequency != 0 && levelsSinceStart % entries.crossPromoFrequency == 0;
}

Ref<sdk::CrossPromoCard> InGameUIManager::CrossPromoCardToShow() const {
  const NimbrelRemoteEntries& entries = GameDataManager::Entries();
  if (!entries.showCrossPromo || !entries.showNextButton || !CanShowCrossPromo()) return nullptr;
  return PlayerPrefsManager::ShowedCrossPromoCount() % 4 < 2 ? crossPromoCard : crossPromoCardSmall;
}

void InGameUIManager::ActivateCrossPromoCard() {
  // The level rule is checked only on this way in; the debug console's way shows a card at any
  // level.
  if (CanShowCrossPromo()) ActivateCrossPromoFromDebugConsole();
}

void InGameUIManager::ActivateCrossPromoFromDebugConsole() {
  SetPinnedCrossPromoAccordingToOS();
  SetCrossPromoCard();
  PlayerPrefsManager::SetShowedCrossPromoCount(SaturatingAdd(PlayerPrefsManager::ShowedCrossPromoCount(), 1));
}

void InGameUIManager::SetPinnedCrossPromoAccordingToOS() {
  if (!plaudexConfig || !plaudexConfig->crossPromoData) return;
  // Together with the card's turn this makes a round of four: count 0 is the big card with the
  // first id, 1 the big with the second, 2 the small with the first, 3 the small with the second.
  const bool isOdd = PlayerPrefsManager::ShowedCrossPromoCount() % 2 != 0;
  plaudexConfig->crossPromoData->pinnedPromoId = isOdd ? "cogwhist2And" : "cogwhist1And";
}

void InGameUIManager::SetCrossPromoCard() {
  const bool isBig = PlayerPrefsManager::ShowedCrossPromoCount() % 4 < 2;  // As CrossPromoCardToShow says.
  ShowCard(crossPromoCard, isBig);
  ShowCard(crossPromoCardSmall, !isBig);
}

void InGameUIManager::DeActivateCrossPromo() {
  ShowCard(crossPromoCard, false);
  ShowCard(crossPromoCardSmall, false);
}

}  // namespace morvane::game
