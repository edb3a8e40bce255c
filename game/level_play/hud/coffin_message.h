#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class UiImage;
class UiText;
}  // namespace morvane

namespace morvane::game {

// The message in the coffin that closes a block of ten levels: a title, a few words and a picture, from the
// remote list of coffin messages. It fills itself in whenever it is switched on.
class InGameCoffinMessageController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTenLevelMessage();

  // The record that belongs to the block being finished: the one the map shows for its coffin.
  static int RecordIndex(int currentLevel);

 private:
  void OnEnable() override;

  Ref<SceneObject> ImageAndText;  // Content shows it.
  Ref<UiText> titleText;
  Ref<UiText> explanationText;
  Ref<UiImage> messageImage;
  std::vector<Image> sprites;  // Chosen by a number from 1.
};

}  // namespace morvane::game
