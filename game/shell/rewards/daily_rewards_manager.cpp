/*
 * Each date fetch ends in SetCurrentDate, whose event runs CheckDate; that decides from the stored
 * day and opening date whether to open the panel and which tile to offer. From there the player
 * either collects, which starts the gift box animation that later gives the reward and calls
 * ClosePanel, or presses the close button, which uses up the day without a reward. Opening forces
 * the mute setting on and stores the player's own one in a preference, so each way out has to pass
 * through RestoreSoundEffects.
 */
#include "game/shell/rewards/daily_rewards_manager.h"

#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/analytics/event_names.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/rewards/daily_reward_days.h"
#include "game/shell/rewards/reward_types.h"

namespace morvane::game {
namespace {

// The player's own mute setting while the panel has forced it on: 0 or 1, absent while the panel is shut.
constexpr std::string_view kMutedBeforePanelKey = "DailyRewardsAudioMutedBeforePanel";

constexpr std::string_view kWorldClockPath = "/api/json/est/now";
constexpr float kTileScaleSeconds = 0.2f;
constexpr float kSignIconsDelay = 0.7f;
constexpr float kGiftSoundDelay = 0.3f;
constexpr float kCollectSeconds = 3;

void Play(MenuSoundTypes sound) {
  // The sound is played in spite of the mute that the panel forces, so callers that must respect
  // the player's own setting test isAudioMuted first.
  if (const auto manager = SoundManager::Instance()) manager->PlaySound(sound, /*playAnyWay=*/true);
}

void SendEvent(const char* name) {
  if (const auto analytics = AnalyticsManager::Instance()) analytics->SendFirebaseCustomEvents(name);
}

}  // namespace

std::optional<DateTime> ParseWorldClockDate(std::string_view reply) {
  const std::vector<std::string_view> items = Split(reply, ',');
  constexpr std::size_t kFrom = 19;
  constexpr std::size_t kLength = 10;
  // The shortest second item that passes has 19 + 10 = 29 characters; without this test substr
  // could throw or return a shortened date.
  if (items.size() < 2 || items[1].size() < kFrom + kLength) return std::nullopt;
  const std::string_view date = items[1].substr(kFrom, kLength);
  const std::optional<DateTime> parsed = DateTime::Parse(std::string(date) + " 00:00:00");
  // Midnight was appended to the slice, so a result with another time of day means the text was
  // not a plain date, and it is refused.
  return parsed && parsed->Date() == *parsed ? parsed : std::nullopt;
}

void DailyRewardsManager::Describe(Fields& fields) {
  fields.Required("dailyRewardsPanel", dailyRewardsPanel);
  fields.Required("dailyRewardsPanelBg", dailyRewardsPanelBg);
  fields.Required("dailyRewardsPanelSkeletonBg", dailyRewardsPanelSkeletonBg);
  fields.Required("dailyContainer", dailyContainer);
  fields.Optional("adsIconObject", adsIconObject);
  fields.Required("saveProcessPanel", saveProcessPanel);
  fields.Required("skeletonRewardCollectAnim", skeletonRewardCollectAnim);
  fields.Required("closeButton", closeButton);
  fields.Required("dailyRewardPieces", dailyRewardPieces).Check([this] {
    return dailyRewardPieces.size() == RewardsManager::kDays ? "" : "needs a tile for each of the seven days";
  });
  fields.Optional("fetchDateFromWeb", fetchDateFromWeb);
  fields.Optional("worldClockHost", worldClockHost).Check([this] {
    return fetchDateFromWeb && worldClockHost.empty() ? "is needed to fetch the date from the web" : "";
  });
  fields.Method("OnCollectButtonPressed", this, &DailyRewardsManager::OnCollectButtonPressed);
  fields.Method("OnWatchAddsBtnPressed", this, &DailyRewardsManager::OnWatchAddsBtnPressed);
  fields.Method("OnCloseSaveProcessPanel", this, &DailyRewardsManager::OnCloseSaveProcessPanel);
}

void DailyRewardsManager::Awake() {
  ClaimInstance();
  // This has to happen before the panel can open in this run, or OpenPanel would save a leftover
  // forced mute as the player's own setting.
  RestoreSoundEffects();
}

void DailyRewardsManager::OnEnable() {
  // CheckDate is reached only through this event, so a date that arrives while the component is
  // disabled opens nothing.
  OnFetchCurrentDate.Add(this, &DailyRewardsManager::CheckDate);
  dailyRewardsPanelBg->SetActive(true);
  LevelManager::OnLevelStarted.Add(this, &DailyRewardsManager::OnNewLevelStarts);
}

void DailyRewardsManager::OnDisable() {
  OnFetchCurrentDate.RemoveAll(this);
  LevelManager::OnLevelStarted.RemoveAll(this);
  if (dailyRewardsPanel && dailyRewardsPanel->ActiveSelf()) {
    dailyRewardsPanel->SetActive(false);
    EventManager::dailyRewardPanelState.Raise(false);
  }
  RestoreSoundEffects();
}

void DailyRewardsManager::Start() {
  // Gives the reference below something to bind to when there is no rewards manager; the tiles
  // then keep their default data.
  const std::vector<DailyRewardData> noRewards;
  const auto rewards = RewardsManager::Instance();
  const std::vector<DailyRewardData>& datas = rewards ? rewards->dailyRewardsDatas : noRewards;
  for (std::size_t day = 0; day < datas.size() && day < dailyRewardPieces.size(); ++day) {
    dailyRewardPieces[day]->SetDailyRewardData(datas[day], static_cast<int>(day));
    dailyRewardPieces[day]->SetDailyRewardPanel(dailyRewardsPanel);
  }
  closeButton->onClick.Add(this, [this] { ClosePanel(/*closeButtonClicked=*/true); });
  // The raw stored value is needed here, since LastTaken would hide the restart mark. A restarted
  // week does not open at startup but waits for a level start, which calls FetchDate directly.
  if (DailyRewardDays::StoredLastTaken() == DailyRewardDays::kCycleRestarted) return;
  if (fetchDateFromWeb) {
    StartRoutine(FetchDateFromWeb());
  } else {
    FetchDate();
  }
}

void DailyRewardsManager::SetCurrentDate(DateTime date) {
  // Cut to midnight so that CheckDate compares whole days, and set before the event is raised
  // because CheckDate reads it.
  currentDate = date.Date();
  OnFetchCurrentDate.Raise();
}

void DailyRewardsManager::FetchDate() {
  SetCurrentDate(Calendar::LocalNow());
}

Routine DailyRewardsManager::FetchDateFromWeb() {
  const HttpResponse response = co_await Http::Get(worldClockHost + std::string(kWorldClockPath));
  std::optional<DateTime> date;
  if (response.Succeeded()) date = ParseWorldClockDate(response.body);
  if (!date) Log::Warn("The world clock gave no date, so the calendar takes the local one.");
  // A failed request and an unreadable reply both end here with the local date, so the check
  // always takes place.
  SetCurrentDate(date.value_or(Calendar::LocalNow()));
}

int DailyRewardsManager::GetLastTakenRewardDay() {
  return DailyRewardDays::LastTaken();
}

void DailyRewardsManager::CheckDate() {
  const std::optional<DateTime> started = DailyRewardDays::LastStartDate();
  if (!started) {
    // A stored date that cannot be read begins the week again: the level that begins it has long passed.
    if (DailyRewardDays::HasBegun()) {
      // The old day must go first, or SetSignIcons would mark the earlier tiles as taken in the
      // new week.
      DailyRewardDays::ForgetLastTaken();
      OpenFirstDayDailyReward();
    } else if (GameDataManager::Entries().gameConfig.showFirstDailyRewardAfterLevel ==
               PlayerPrefsManager::LatestLevel()) {
      OpenFirstDayDailyReward();
    }
    return;
  }
  const auto days = std::chrono::floor<std::chrono::days>(currentDate - *started).count();
  int last = GetLastTakenRewardDay();
  // With day 2 taken last, day 3 is offered once 3 days have passed since the stored opening;
  // after 2 days nothing happens. With none taken the limit is 0, so the same date passes, while a
  // date before the stored one gives a negative count and stops here.
  if (days < last + 1) return;
  if (last == DailyRewardDays::kLastDay) {
    // After day 6 the limit is 7 days. Then -2 is stored and the search goes on from -1, so day 0
    // is offered. The mark is written before OpenAnim reaches SetSignIcons, which then finds no
    // day to show as taken.
    DailyRewardDays::SetLastTaken(DailyRewardDays::kCycleRestarted);
    last = DailyRewardDays::kNoneTaken;
  }
  OpenPanel();
  StartRoutine(OpenAnim());
  SetReceviableDay(last + 1, /*rewarded=*/false);
  // The date kept is that of the opening, whether or not the day is taken afterwards.
  DailyRewardDays::SetLastStartDate(currentDate);
}

void DailyRewardsManager::OpenFirstDayDailyReward() {
  OpenPanel();
  StartRoutine(OpenAnim());
  SetReceviableDay(0, /*rewarded=*/false);
  DailyRewardDays::SetLastStartDate(currentDate);
}

void DailyRewardsManager::OpenPanel() {
  // A second opening would read the forced mute as the player's own setting and overwrite the
  // saved one.
  if (dailyRewardsPanel->ActiveSelf()) return;
  isbuttonClicked = false;
  isAudioMuted = PlayerPrefsManager::IsAudioMuted();
  // Saved before the mute is forced, and in the preferences rather than in memory alone, so that
  // it outlives a run that ends with the panel open.
  Preferences::SetInt(kMutedBeforePanelKey, isAudioMuted ? 1 : 0);
  PlayerPrefsManager::SetIsAudioMuted(true);
  if (!isAudioMuted) Play(MenuSoundTypes::DailyPopup);
  dailyContainer->SetActive(true);
  dailyRewardsPanelBg->SetActive(true);
  dailyRewardsPanel->SetActive(true);
  EventManager::dailyRewardPanelState.Raise(true);
}

Routine DailyRewardsManager::OpenAnim() {
  // The floor of 2 keeps the divisor at 1 or more. Seven tiles give 6 steps, so they start from 0
  // to 1 second apart from the first, and the last is full size after 1.2 seconds.
  const float steps = static_cast<float>(std::max<std::size_t>(dailyRewardPieces.size(), 2) - 1);
  for (std::size_t i = 0; i < dailyRewardPieces.size(); ++i) {
    SceneObject& tile = dailyRewardPieces[i]->Self();
    tween::Kill(tile);
    tile.SetLocalScale(Vec3(0, 0, 1));
    tween::Scale(tile, 1, kTileScaleSeconds).Delayed(static_cast<float>(i) / steps);
  }
  co_await Seconds(kSignIconsDelay);
  SetSignIcons();
}

void DailyRewardsManager::SetSignIcons() {
  const int last = DailyRewardDays::StoredLastTaken();
  // With 2 stored, tiles 0 to 2 turn to taken; both -1 and -2 leave the loop without a pass.
  for (int day = 0; day <= last && day < std::ssize(dailyRewardPieces); ++day)
    dailyRewardPieces[day]->SetAlreadyTaken();
}

void DailyRewardsManager::SetReceviableDay(int day, bool rewarded) {
  receivableDay = day;
  if (const auto piece = ReceivablePiece()) piece->SetReceivable(rewarded, adsIconObject);
}

int DailyRewardsManager::ReceivableDay() const {
  return receivableDay;
}

Ref<DailyRewardPiece> DailyRewardsManager::ReceivablePiece() const {
  // A day without a tile gives null, which callers have to test for.
  return receivableDay >= 0 && receivableDay < std::ssize(dailyRewardPieces)
             ? dailyRewardPieces[receivableDay]
             : nullptr;
}

void DailyRewardsManager::OnCollectButtonPressed() {
  if (!isAudioMuted) Play(MenuSoundTypes::ButtonClick);
  // One press per opening starts the animation; a second would run it again over the first.
  if (isbuttonClicked || !dailyRewardsPanel->ActiveSelf()) return;
  isbuttonClicked = true;
  StartRoutine(CollectRewardAnim());
  SendEvent(EventNames::kDailyrewardcollect);
}

Routine DailyRewardsManager::CollectRewardAnim() {
  dailyRewardsPanelSkeletonBg->SetActive(true);
  skeletonRewardCollectAnim->SetActive(true);
  if (!isAudioMuted) CallAfter(RealSeconds(kGiftSoundDelay), [] { Play(MenuSoundTypes::DailyGift); });
  co_await Seconds(kCollectSeconds);
  // The tiles and background go away while the gift box is still playing; OpenPanel switches both
  // on again for the next time.
  dailyContainer->SetActive(false);
  dailyRewardsPanelBg->SetActive(false);
}

void DailyRewardsManager::ClosePanel(bool closeButtonClicked) {
  if (dailyRewardsPanel->ActiveInHierarchy()) {
    skeletonRewardCollectAnim->SetActive(false);
    dailyRewardsPanel->SetActive(false);
    EventManager::dailyRewardPanelState.Raise(false);
    if (closeButtonClicked) {
      if (!isAudioMuted) Play(MenuSoundTypes::ButtonClick);
      // Closing by the button uses the day up. After a collect the flag is false, because the gift
      // box has already marked the day.
      if (const auto piece = ReceivablePiece()) piece->CancelWithoutReward();
    }
    RestoreSoundEffects();
  }
  dailyRewardsPanelSkeletonBg->SetActive(false);
  SendEvent(EventNames::kDailyrewardxbutton);
}

void DailyRewardsManager::RestoreSoundEffects() {
  // Without a saved setting there is nothing to undo, so startup, disabling, quitting and closing
  // can all call this in any order. Deleting the key keeps a later call from overwriting a choice
  // the player has made since.
  if (!Preferences::Has(kMutedBeforePanelKey)) return;
  const bool muted = Preferences::GetInt(kMutedBeforePanelKey) != 0;
  Preferences::Delete(kMutedBeforePanelKey);
  PlayerPrefsManager::SetIsAudioMuted(muted);
}

void DailyRewardsManager::OnCloseSaveProcessPanel() {
  // The stored day is dropped but the opening date stays, so the next check sees a week with none
  // taken.
  DailyRewardDays::ForgetLastTaken();
  SetReceviableDay(0, /*rewarded=*/false);
  saveProcessPanel->SetActive(false);
}

}  // namespace morvane::game
