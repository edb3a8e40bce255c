#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/level_play/state/scene_singleton.h"
#include "game/shell/rewards/daily_reward_piece.h"

namespace morvane {
class Button;
}

namespace morvane::game {

// Reads the date out of a world clock's reply: the second comma-separated item holds it at its characters
// 19 to 28, as "yyyy-MM-dd". Nothing when the reply has no such date.
std::optional<DateTime> ParseWorldClockDate(std::string_view reply);

// The seven-day reward calendar. Once the player has come to the level that remote configuration names, the
// panel opens at a level start whenever the next day is due; a day comes as many days after the last opening
// as its number. Sound effects are muted while the panel is open.
class DailyRewardsManager final : public SceneSingleton<DailyRewardsManager> {
 public:
  static inline StaticEvent<> OnFetchCurrentDate;

  void Describe(Fields& fields) override;

  void FetchDate();
  Routine FetchDateFromWeb();

  void OnCollectButtonPressed();
  void ClosePanel(bool closeButtonClicked);
  void OnWatchAddsBtnPressed() { saveProcessPanel->SetActive(false); }
  void OnCloseSaveProcessPanel();

  // The day that the panel offers now, or the one that it would offer next.
  int ReceivableDay() const;
  Ref<DailyRewardPiece> ReceivablePiece() const;

  Ref<SceneObject> dailyRewardsPanel;
  Ref<SceneObject> dailyRewardsPanelBg;
  Ref<SceneObject> dailyRewardsPanelSkeletonBg;
  Ref<SceneObject> dailyContainer;
  Ref<SceneObject> adsIconObject;
  Ref<SceneObject> saveProcessPanel;
  Ref<SceneObject> skeletonRewardCollectAnim;
  Ref<Button> closeButton;
  std::vector<Ref<DailyRewardPiece>> dailyRewardPieces;
  DateTime currentDate;
  // Set by a collect, and cleared by each opening: every opening can be collected once.
  bool isbuttonClicked = false;
  bool isAudioMuted = false;
  bool fetchDateFromWeb = false;
  // The world clock's scheme and host, as "https://example.org"; the calendar asks it for the date in one
  // zone.
  std::string worldClockHost;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationQuit() override { RestoreSoundEffects(); }

  void CheckDate();
  void OpenFirstDayDailyReward();
  void OpenPanel();
  Routine OpenAnim();
  void SetReceviableDay(int day, bool rewarded);
  void SetSignIcons();
  static int GetLastTakenRewardDay();
  Routine CollectRewardAnim();
  void OnNewLevelStarts() { FetchDate(); }
  void SetCurrentDate(DateTime date);

  // The panel forces effects mute; this gives the player's setting back, also after a run that ended with
  // the panel open.
  void RestoreSoundEffects();

  int receivableDay = 0;
};

}  // namespace morvane::game
