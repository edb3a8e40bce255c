/*
 * Declares the coffin message panel, whose texts are chosen when it is enabled and whose later
 * steps follow events of the skeleton's animation.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace morvane {
class Button;
struct EventDefinition;
class SkeletonGraphic;
class TrackEntry;
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::game {

// The message that rises out of a coffin that has just opened, with the remote texts of its block of ten.
class MapCoffinMessageController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTenLevelMessage();
  Routine StartAnimation();
  void HandleAnimationStateEvent(const TrackEntry& entry, const EventDefinition& event);
  Routine ClosePanelRoutine();
  void ClosePanel() { StartRoutine(ClosePanelRoutine()); }

  // True from the start of StartAnimation until ClosePanelRoutine has shrunk the message.
  bool isAnimationActive = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Routine PunchMessage();
  Routine ShowCloseButtonLater();

  // Optional in the content, so code outside its own event handler checks it before use.
  Ref<SkeletonGraphic> skeletonForCoffin;
  Ref<SceneObject> imageAndText;
  Ref<SceneObject> messageHolder;
  Ref<UiText> titleText;
  Ref<UiText> explanationText;
  Ref<UiImage> messageImage;
  Ref<Button> interestingButton;
  Ref<UiImage> bgImage;
  Ref<SceneObject> panelMiddlePlace;
  std::vector<Image> sprites;

  // The first names the animation to play; the other three must equal the names of its events
  // exactly, or the step tied to them does not run.
  std::string startAnimName = "giftBox-opening";
  std::string showTextImage = "Show_text-image";
  std::string postAnimStart = "Rotate_scale_start";
  std::string postAnimStop = "Rotate_scale_stop";
};

}  // namespace morvane::game
