#include "game/level_play/hud/coffin_message.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/map/map_manager.h"

namespace morvane::game {
namespace {

constexpr int kLevelsInBlock = 10;
constexpr int kCoffinsOnMap = MapManager::kLastLevelWithAButton / kLevelsInBlock;

}  // namespace

void InGameCoffinMessageController::Describe(Fields& fields) {
  fields.Required("ImageAndText", ImageAndText);
  fields.Required("titleText", titleText);
  fields.Required("explanationText", explanationText);
  fields.Required("messageImage", messageImage);
  fields.Optional("sprites", sprites);
}

void InGameCoffinMessageController::OnEnable() {
  ImageAndText->SetActive(false);
  SetTenLevelMessage();
}

// The first block's record is the first, as on the map, so that a coffin says the same in both places. The
// map goes by the levels' numbers, which go on past the end of the order when its levels come round again, so
// the record does too.
int InGameCoffinMessageController::RecordIndex(int currentLevel) {
  return std::max(currentLevel, 0) / kLevelsInBlock;
}

void InGameCoffinMessageController::SetTenLevelMessage() {
  titleText->SetText("");
  explanationText->SetText("");

  const std::vector<TenLevelCoffinMessageConfig>& messages =
      GameDataManager::Entries().tenLevelsCoffinMessageData;
  // A coffin of the map has the message that the map gives it, or none. Past the map's last coffin the
  // records begin again, so that every tenth end page still has its message.
  const int index = RecordIndex(PlayerPrefsManager::CurrentLevel());
  if (messages.empty() || (index < kCoffinsOnMap && index >= std::ssize(messages))) return;
  const TenLevelCoffinMessageConfig& message = messages[static_cast<size_t>(index) % messages.size()];
  titleText->SetText(message.title);
  explanationText->SetText(message.text);
  if (message.imageNo >= 1 && message.imageNo <= std::ssize(sprites))
    messageImage->image = sprites[message.imageNo - 1];
}

}  // namespace morvane::game
