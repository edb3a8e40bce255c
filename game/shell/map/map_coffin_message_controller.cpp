/*
 * Plays the message of an opened coffin from its appearance to its closing.
 * MapManager::OpenMessage stores the coffin's level and start point before it activates the panel,
 * so OnEnable can already read both. From then on the animation sets the pace: its named events
 * show the text, punch the message and bring the close button. Closing shrinks the message and
 * raises TenLevelMessageState with false, on which the map lifts its tap blocker and moves on to
 * the indicator.
 */
#include "game/shell/map/map_coffin_message_controller.h"

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/map/map_manager.h"

namespace morvane::game {
namespace {

constexpr float kTinyScale = 0.1f;
constexpr float kShownScale = 0.81f;

}  // namespace

void MapCoffinMessageController::Describe(Fields& fields) {
  fields.Optional("skeletonForCoffin", skeletonForCoffin);
  fields.Required("ImageAndText", imageAndText);
  fields.Required("messageHolder", messageHolder);
  fields.Required("titleText", titleText);
  fields.Required("explanationText", explanationText);
  fields.Required("messageImage", messageImage);
  fields.Required("interestingButton", interestingButton);
  fields.Required("bgImage", bgImage);
  fields.Required("panelMiddlePlace", panelMiddlePlace);
  fields.Optional("sprites", sprites);
  fields.Optional("startAnimName", startAnimName);
  fields.Optional("showTextImage", showTextImage);
  fields.Optional("postAnimStart", postAnimStart);
  fields.Optional("postAnimStop", postAnimStop);
  // The content uses the routine's name, but the method bound is ClosePanel, which passes the
  // routine to StartRoutine.
  fields.Method("ClosePanelRoutine", this, &MapCoffinMessageController::ClosePanel);
}

void MapCoffinMessageController::OnEnable() {
  if (skeletonForCoffin) {
    skeletonForCoffin->frozen = true;
    tween::Scale(skeletonForCoffin->Self(), kTinyScale, 0.01f);
    skeletonForCoffin->State().onEvent.Add(this, &MapCoffinMessageController::HandleAnimationStateEvent);
  }
  imageAndText->SetActive(false);
  messageHolder->SetActive(true);
  interestingButton->Self().SetActive(false);
  SetTenLevelMessage();
  StartRoutine(StartAnimation());
}

void MapCoffinMessageController::OnDisable() {
  // Pairs with the Add in OnEnable, so that repeated showings do not pile up handlers.
  if (skeletonForCoffin) skeletonForCoffin->State().onEvent.RemoveAll(this);
}

void MapCoffinMessageController::Start() {
  // MapManager and PopupUI return at once on true; SagaMapUI recounts its block on either value.
  EventManager::TenLevelMessageState.Raise(true);
  // StartAnimation sets the flag, so a run already begun from OnEnable is not doubled here.
  if (!isAnimationActive) StartRoutine(StartAnimation());
}

void MapCoffinMessageController::SetTenLevelMessage() {
  const Ref<MapManager> map = MapManager::Instance();
  // Level 30 gives block 3 and so records[2]. A level below 10, or no map, gives 0, which the
  // range check turns away.
  const int block = map ? map->currentCoffinLevel / 10 : 0;
  // Emptied before the early returns, so that a block without a record shows nothing left over
  // from an earlier coffin.
  titleText->SetText("");
  explanationText->SetText("");
  messageImage->Self().SetActive(false);
  const auto& records = GameDataManager::Entries().tenLevelsCoffinMessageData;
  if (block < 1 || block > static_cast<int>(records.size())) return;
  const TenLevelCoffinMessageConfig& record = records[static_cast<size_t>(block - 1)];
  titleText->SetText(record.title);
  explanationText->SetText(record.text);
  // Image numbers count from 1. One outside the sprites leaves the texts standing without a
  // picture.
  if (record.imageNo < 1 || record.imageNo > static_cast<int>(sprites.size())) return;
  messageImage->image = sprites[static_cast<size_t>(record.imageNo - 1)];
  messageImage->Self().SetActive(true);
}

Routine MapCoffinMessageController::StartAnimation() {
  isAnimationActive = true;
  bgImage->Self().SetActive(true);
  tween::Restart(*bgImage);
  tween::Fade(*bgImage, 0.5f, 0.5f);
  if (skeletonForCoffin) {
    SceneObject& skeleton = skeletonForCoffin->Self();
    // Placed at the coffin before the move to the panel's middle begins, so that the skeleton
    // rises from there.
    if (const auto map = MapManager::Instance(); map && map->skeletonMessageStartTransform)
      skeleton.SetPosition(map->skeletonMessageStartTransform->Position());
    skeletonForCoffin->frozen = false;
    skeletonForCoffin->State().SetAnimation(0, startAnimName, false);
    tween::Scale(skeleton, kShownScale, 0.3f).Eased(Ease::OutCubic);
    tween::Move(skeleton, panelMiddlePlace->Position(), 0.3f).Eased(Ease::OutCubic);
  }
  co_await NextFrame();
}

void MapCoffinMessageController::HandleAnimationStateEvent(const TrackEntry& /*entry*/,
                                                           const EventDefinition& event) {
  if (event.name == showTextImage) {
    imageAndText->SetActive(true);
  } else if (event.name == postAnimStart) {
    StartRoutine(PunchMessage());
  } else if (event.name == postAnimStop) {
    // Needs no null check: this handler is only registered on an existing skeleton.
    skeletonForCoffin->frozen = true;
    StartRoutine(ShowCloseButtonLater());
  }
}

Routine MapCoffinMessageController::PunchMessage() {
  tween::Restart(*messageHolder);
  co_await tween::PunchRotation(*messageHolder, Vec3(0, 0, 7), 0.3f, 10, 1);
}

Routine MapCoffinMessageController::ShowCloseButtonLater() {
  co_await Seconds(0.5f);
  interestingButton->Self().SetActive(true);
}

Routine MapCoffinMessageController::ClosePanelRoutine() {
  if (const auto sound = SoundManager::Instance()) sound->PlaySound(MenuSoundTypes::ButtonClick);
  interestingButton->Self().SetActive(false);
  tween::Fade(*bgImage, 0, 0.5f).OnComplete({this, [this] { bgImage->Self().SetActive(false); }});
  co_await tween::Scale(*messageHolder, kTinyScale, 0.2f);
  // The map hides the panel when it hears that the message has closed, which ends this routine.
  isAnimationActive = false;
  // OnEnable activates the holder but leaves its scale alone, so without this reset the next
  // message would appear at a tenth of its size.
  messageHolder->SetLocalScale(Vec3(1));
  messageHolder->SetActive(false);
  EventManager::TenLevelMessageState.Raise(false);
  Self().SetActive(false);
}

}  // namespace morvane::game
