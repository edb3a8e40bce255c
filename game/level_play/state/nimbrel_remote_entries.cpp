/*
 * Ties the fields of the settings asset and its nested records to the names under which they are
 * stored. Entries bound with Remote or RemoteJson also name a remote key, the latter for
 * structured values such as lists and records; those bound with Optional name none. FindLevelData
 * then serves single records out of the loaded list.
 */
#include "game/level_play/state/nimbrel_remote_entries.h"

#include <algorithm>

namespace morvane::game {

void GameConfig::Describe(Fields& fields) {
  fields.Optional("hintPrice", hintPrice);
  fields.Optional("hintSkipRevealTime", hintSkipRevealTime);
  fields.Optional("showRatePopupAfterLevel", showRatePopupAfterLevel);
  fields.Optional("showFirstDailyRewardAfterLevel", showFirstDailyRewardAfterLevel);
}

void ClaimAndNotebookHintConfig::Describe(Fields& fields) {
  fields.Optional("level", level);
  fields.Optional("claimText", claimText);
  fields.Optional("notebookHint", notebookHint);
}

void SpecialLevelPopUpConfig::Describe(Fields& fields) {
  fields.Optional("level", level);
  fields.Optional("text", text);
}

void TenLevelCoffinMessageConfig::Describe(Fields& fields) {
  fields.Optional("level", level);
  fields.Optional("title", title);
  fields.Optional("imageNo", imageNo);
  fields.Optional("text", text);
}

void NimbrelRemoteEntries::Describe(Fields& fields) {
  // The last argument is the remote key, which need not match the field: gameConfig is looked up
  // remotely as NewFormatGameConfig. Renaming one does not rename the other.
  fields.RemoteJson("gameConfig", gameConfig, "NewFormatGameConfig");
  fields.Optional("showNotebook", showNotebook);
  fields.Remote("showSpecialLevels", showSpecialLevels, "showSpecialLevels");
  fields.Remote("showSpecialLevelsAndroid", showSpecialLevelsAndroid, "showSpecialLevelsAndroid");
  fields.Remote("giveSpecialLevelsWithRewardedAd", giveSpecialLevelsWithRewardedAd,
                "giveSpecialLevelsWithRewardedAd");
  fields.Remote("giveSpecialLevelsWithRewardedAdAndroid", giveSpecialLevelsWithRewardedAdAndroid,
                "giveSpecialLevelsWithRewardedAdAndroid");
  fields.Optional("showMap", showMap);
  fields.Optional("showClaimPage", showClaimPage);
  fields.Optional("showNextButton", showNextButton);
  fields.Remote("levelOrderVersion", levelOrderVersion, "levelOrderVersion");
  fields.RemoteJson("allLevelOrders", allLevelOrders, "AllLevelOrders");
  fields.RemoteJson("specialLevelOrder", specialLevelOrder, "specialLevelOrder");
  fields.RemoteJson("positionYZeroLevels", positionYZeroLevels, "NewFormatLevelPosYZero");
  fields.RemoteJson("orderedLevels", orderedLevels, "NewFormatLevelOrder");
  fields.RemoteJson("shuffledOrderedLevels", shuffledOrderedLevels, "ShuffledLevelOrder");
  fields.RemoteJson("leveldatas", leveldatas, "LevelDataWithNotebookHint");
  fields.RemoteJson("specialLevelPopUpConfig", specialLevelPopUpConfig, "specialLevelPopUpConfig");
  fields.RemoteJson("tenLevelsCoffinMessageData", tenLevelsCoffinMessageData,
                    "NewFormatTenLevelsCoffinMessageData");
  // The remote key has an extra "Ad" in it. With the limit at 10, a remote 8 is taken, while a
  // remote 12 is refused.
  fields.Remote("appOpenWaitDurationAtStart", appOpenWaitDurationAtStart, "appOpenAdWaitDurationAtStart")
      .AtMost(kLongestAppOpenWait);
  fields.Remote("showAppOpenAd", showAppOpenAd, "showAppOpenAd");
  fields.Remote("crossPromoStartLevel", crossPromoStartLevel, "crossPromoStartLevel");
  fields.Remote("crossPromoFrequency", crossPromoFrequency, "crossPromoFrequency");
  fields.Remote("showCrossPromo", showCrossPromo, "showCrossPromo");
}

// Scans from the front, so the first of several records for a level wins. With records for levels
// 3, 7 and 7, asking for 7 gives the second record and asking for 5 gives null. The pointer leads
// into leveldatas and holds only until that vector is changed or reloaded.
const ClaimAndNotebookHintConfig* NimbrelRemoteEntries::FindLevelData(int level) const {
  const auto found = std::ranges::find(leveldatas, level, &ClaimAndNotebookHintConfig::level);
  return found == leveldatas.end() ? nullptr : &*found;
}

}  // namespace morvane::game
