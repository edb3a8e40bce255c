/*
 * Listens to the promotion module while the card is switched on. When the module reports that it
 * is initialized and has a promotion to show, a routine waits for the end of the frame, reads the
 * title the card has written and picks the picture by it. HomePanel stands apart from this and
 * only leads to the map.
 */
#include "game/level_play/hud/cross_promo_helper.h"

#include "engine/content/fields.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/scene_handler.h"
#include "sdk/player_services/cross_promotion/plaudex.h"

namespace morvane::game {

void CrossPromoHelper::Describe(Fields& fields) {
  fields.Required("titleText", titleText);
  fields.Required("imageCogwhist1", imageCogwhist1);
  fields.Required("imageCogwhist2", imageCogwhist2);
  fields.Required("imageCogwhist3", imageCogwhist3);
  fields.Required("imageRewindle", imageRewindle);
  fields.Method("HomePanel", this, &CrossPromoHelper::HomePanel);
}

void CrossPromoHelper::OnEnable() {
  sdk::Plaudex::State().Subscribe({this, &CrossPromoHelper::OnPlaudexInitializationStateChanged});
}

void CrossPromoHelper::OnDisable() {
  // The module's state outlives the card, so the subscription is taken back with the same object
  // and method that were given to Subscribe.
  sdk::Plaudex::State().Unsubscribe({this, &CrossPromoHelper::OnPlaudexInitializationStateChanged});
}

void CrossPromoHelper::OnPlaudexInitializationStateChanged(bool /*initialCall*/,
                                                           const sdk::InitializationResult& result) {
  Log::Info("Cross Promo Instatiate edildi................");
  if (result != sdk::InitializationResult::Initialized || !sdk::Plaudex::CanShowCrossPromo()) return;
  Log::Info("Cross Promo Instatiate edildi 11111 ................ = {}", titleText->GetText());
  StartRoutine(ShowPlaudexImage());
}

// The card writes its title in the same frame.
Routine CrossPromoHelper::ShowPlaudexImage() {
  co_await EndOfFrame();
  const std::string& title = titleText->GetText();
  // Each picture is set on every run, so one left from an earlier title goes away. The titles must
  // match to the letter; one that matches none of the four leaves no picture at all.
  imageCogwhist1->SetActive(title == "Cogwhist 1");
  imageCogwhist2->SetActive(title == "Cogwhist 2");
  imageCogwhist3->SetActive(title == "Cogwhist 3");
  imageRewindle->SetActive(title == "Rewindle");
}

void CrossPromoHelper::HomePanel() {
  // The ways to the map after a win set this to true; this one does not count as a win.
  PlayerPrefsManager::SetShowIndicator(false);
  SceneHandler::Instance()->LoadMapScene();
}

}  // namespace morvane::game
