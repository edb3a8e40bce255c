/*
 * Shows the ten-step bar after a win and opens the end page once a step has been filled.
 * ShowProgressBar picks the step's timeline from the level number, and UpdateProgressBar holds it
 * until the soul has landed. A MessageMarker on the timeline then comes in through OnNotify and
 * starts the page. One of the steps has two timelines, chosen by language, and HideSteps puts the
 * whole bar away whenever a level is set up.
 */
#include "game/level_play/win/soul_progress_bar_control.h"

#include <algorithm>

#include "engine/animation/skeleton/skeleton_graphic.h"
#include "engine/animation/timeline/playable_director.h"
#include "engine/content/fields.h"
#include "engine/io/device.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/level_play/timelines/message_marker.h"
#include "sdk/foundation/localization/globarin.h"

namespace morvane::game {
namespace {

constexpr int kStepsOnBar = 10;
constexpr std::string_view kEnglish = "en";

// The bar's lettering, which only the English skeleton shows.
constexpr std::string_view kLetteringSlots[] = {"Asset 113@3x", "Asset 109@3x", "Asset 110@3x"};

// A first launch takes the system's language when the game has it.
std::string SavedLanguage() {
  // A code already saved wins. Otherwise the outcome is stored, so later calls give the same
  // answer: a system language that is not among the active locales is saved and returned as "en".
  std::string code = PlayerPrefsManager::SelectedLanguageKey();
  if (!code.empty()) return code;
  code = Device::SystemLanguage();
  const std::vector<Locale> locales = sdk::Globarin::ActiveLocales();
  if (std::ranges::find(locales, code, &Locale::code) == locales.end()) code = kEnglish;
  PlayerPrefsManager::SetSelectedLanguageKey(code);
  return code;
}

}  // namespace

void SoulProgressBarControl::Describe(Fields& fields) {
  using Bar = SoulProgressBarControl;
  // The step is a remainder from 0 to 9, so ten entries leave none of them without a timeline.
  fields.Required("timelines", timelines).Check([this] {
    return std::ssize(timelines) == kStepsOnBar ? "" : "needs one timeline for each of the ten steps";
  });
  fields.Required("timelineForLevel5SkipCoffin", timelineForLevel5SkipCoffin);
  fields.Optional("indexOfLevel5", indexOfLevel5).Check([this] {
    return indexOfLevel5 >= 0 && indexOfLevel5 < kStepsOnBar ? "" : "must name one of the ten steps";
  });
  fields.Required("progressBarHolder", progressBarHolder);
  fields.Required("progressBarSkeleton", progressBarSkeleton);
  fields.Optional("director", director);
  fields.Method("PauseTimeline", this, &Bar::PauseTimeline);
  fields.Method("OnInterestingButtonPressed", this, &Bar::OnInterestingButtonPressed);
}

void SoulProgressBarControl::OnEnable() {
  deafultTimelineForLevel5 = timelines.at(indexOfLevel5);
  HideSteps();
  PlayerPrefsManager::OnLanguageChanged.Add(this, &SoulProgressBarControl::CheckLanguage);
  LevelManager::OnLevelInited.Add(this, [this](const std::string&) { HideSteps(); });
}

void SoulProgressBarControl::OnDisable() {
  PlayerPrefsManager::OnLanguageChanged.RemoveAll(this);
  LevelManager::OnLevelInited.RemoveAll(this);
}

// Switching a step off stops its timeline, and its tracks give back what they switched on.
void SoulProgressBarControl::HideSteps() {
  // The routines are stopped first, or a waiting one could still resume a step or open the page
  // after the bar has been hidden.
  stepRoutine.Stop();
  endPageRoutine.Stop();
  for (const Ref<PlayableDirector>& timeline : timelines) timeline->Self().SetActive(false);
  // `timelines` holds just one of the language variants at a time, so both are switched off by
  // name.
  deafultTimelineForLevel5->Self().SetActive(false);
  timelineForLevel5SkipCoffin->Self().SetActive(false);
  progressBarHolder->SetActive(false);
}

void SoulProgressBarControl::CheckLanguage() {
  const bool isEnglish = SavedLanguage() == kEnglish;
  // The entry itself is swapped, so PlayedTimeline need not know about languages.
  timelines.at(indexOfLevel5) = isEnglish ? deafultTimelineForLevel5 : timelineForLevel5SkipCoffin;
  for (const std::string_view slot : kLetteringSlots)
    progressBarSkeleton->SetSlotAlpha(slot, isEnglish ? 1 : 0);
}

void SoulProgressBarControl::ShowProgressBar(float delay) {
  // Level 23 plays entry 3 and level 30 entry 0. The index is kept because pausing, resuming and
  // hiding the step all find its timeline through PlayedTimeline.
  timelineIndexToPlay = PlayerPrefsManager::CurrentLevel() % kStepsOnBar;
  progressBarHolder->SetActive(true);
  PlayableDirector& timeline = *PlayedTimeline();
  timeline.Self().SetActive(true);
  timeline.Restart();
  stepRoutine = StartRoutine(UpdateProgressBar(delay));
}

Routine SoulProgressBarControl::UpdateProgressBar(float delay) {
  // The timeline runs for 0.05 seconds, then stands still for `delay`. With a delay of 2 it goes
  // on about 2.05 seconds after its start.
  co_await Seconds(0.05f);
  PlayedTimeline()->Pause();
  co_await Seconds(delay);
  PlayedTimeline()->Resume();
  if (const auto sound = SoundManager::Instance()) sound->PlaySound(ZoravSoundTypes::LevelComplete);
}

void SoulProgressBarControl::OnNotify(PlayableDirector& /*origin*/, const Marker& marker) {
  // Markers of other kinds are ignored.
  if (const auto* message = dynamic_cast<const MessageMarker*>(&marker))
    FillingOneStepDone(message->finishedLevelMod);
}

void SoulProgressBarControl::FillingOneStepDone(int levelMod) {
  // Steps 1 to 9 open the page and hide their timeline. At 10 neither happens here, and the
  // timeline stays on show.
  if (levelMod == kStepsOnBar) return;
  // Kept so that HideSteps can stop it when another level is set up.
  endPageRoutine = StartRoutine(InGameUIManager::Instance()->AnimateLevelCompletedText());
  PlayedTimeline()->Self().SetActive(false);
}

void SoulProgressBarControl::PauseTimeline() {
  // Held by its speed and not by Pause, so it takes the speed of 1 from OnInterestingButtonPressed
  // to set it going again.
  PlayedTimeline()->SetSpeed(0);
}

void SoulProgressBarControl::OnInterestingButtonPressed() {
  PlayedTimeline()->SetSpeed(1);
}

Ref<PlayableDirector> SoulProgressBarControl::PlayedTimeline() const {
  return timelines.at(timelineIndexToPlay);
}

}  // namespace morvane::game
