#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace morvane::game {

// When the game asks for a rating, and when it first offers the daily reward.
struct GameConfig {
  void Describe(Fields& fields);

  int hintPrice = 0;
  int hintSkipRevealTime = 0;
  int showRatePopupAfterLevel = 0;
  int showFirstDailyRewardAfterLevel = 0;
};

// The texts of one level, by the number of its template.
struct ClaimAndNotebookHintConfig {
  void Describe(Fields& fields);

  int level = 0;
  std::string claimText;
  std::string notebookHint;  // A blank breaks the line, and an underscore stands for a blank.
};

// The line that announces a special level.
struct SpecialLevelPopUpConfig {
  void Describe(Fields& fields);

  int level = 0;
  std::string text;
};

// The message in the coffin that ends a block of ten levels.
struct TenLevelCoffinMessageConfig {
  void Describe(Fields& fields);

  int level = 0;
  std::string title;
  int imageNo = 0;
  std::string text;
};

// The numbers of level templates, in the order of play.
using LevelOrder = std::vector<int>;
using IntListDictionary = std::map<int, LevelOrder>;

// The game's own settings, most of which remote configuration may replace.
class NimbrelRemoteEntries final : public Asset {
 public:
  void Describe(Fields& fields) override;

  // Null when the level has no record.
  const ClaimAndNotebookHintConfig* FindLevelData(int level) const;

  GameConfig gameConfig;
  bool showNotebook = false;

  // Only the two that end in Android are in use. The first of them also switches the soul bar.
  bool showSpecialLevels = false;
  bool showSpecialLevelsAndroid = false;
  bool giveSpecialLevelsWithRewardedAd = false;
  bool giveSpecialLevelsWithRewardedAdAndroid = false;

  // The page after a win: the next button if that is on, else the map if only that is, else the claim page.
  bool showMap = false;
  bool showClaimPage = false;
  bool showNextButton = false;

  // The order of this version is played if there is one, else `orderedLevels`.
  int levelOrderVersion = 0;
  IntListDictionary allLevelOrders;
  std::optional<LevelOrder> orderedLevels;
  std::optional<LevelOrder> shuffledOrderedLevels;  // Once the game has been completed.
  std::optional<LevelOrder> specialLevelOrder;
  std::vector<int> positionYZeroLevels;  // The templates that are not raised.

  std::vector<ClaimAndNotebookHintConfig> leveldatas;
  std::vector<SpecialLevelPopUpConfig> specialLevelPopUpConfig;
  std::vector<TenLevelCoffinMessageConfig> tenLevelsCoffinMessageData;

  // In seconds. The loading screen stays while it lasts, so a remote value past the longest is refused.
  static constexpr float kLongestAppOpenWait = 10;
  float appOpenWaitDurationAtStart = 0;
  bool showAppOpenAd = false;

  int crossPromoStartLevel = 0;
  int crossPromoFrequency = 0;
  bool showCrossPromo = false;
};

}  // namespace morvane::game
