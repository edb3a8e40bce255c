/*
 * Plays the settings panel by touch in the launched game and compares what it shows with what is
 * saved. The constructor saves a place in the level order, a test launches to a level, and
 * `OpenSettings` waits until the panel can be pressed, which the helpers that read it rely on.
 * Second launches show that choices were stored and not only displayed. The tests cover the
 * switches, the privacy and terms pages, the language list and the button for choosing consent
 * again. The last test needs no game and checks language names alone.
 */
#include <gmock/gmock.h>

#include "engine/core/backend.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/settings/localization_manager.h"
#include "game/shell/settings/settings_panel.h"
#include "platform/usercentrics/local_usercentrics.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy_view.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using testing::Contains;

// Starts from position 2, counted from zero, so in the order 3, 9, 10, 15, 16 the level in view
// has ID 10 and is shown to the player as number 3.
class SettingsTest : public GameTest {
 protected:
  SettingsTest() { ResumeAt(2); }

  // The top bar is there on a level and on the map, so this serves both. The Sound switch stands
  // for the whole panel: once it can be pressed, the rows can be read. The helper must return
  // void, because `ASSERT_TRUE` leaves through a plain return.
  void OpenSettings() {
    player.Press("TopBar/Settings");
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Body/Sound/Switch")); }, 5));
  }

  // Dereferences the search result at once, so the panel has to be open and the row within reach.
  static std::string SwitchPicture(std::string_view row) {
    return FindPressable(fmt::format("Body/{}/Switch", row))->Self().Get<UiImage>()->image.Name();
  }

  // Copies the strings out, so the result is a snapshot that later frames do not change.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Ref<UiText>& text : ShownTexts()) texts.push_back(text->GetText());
    return texts;
  }
};

TEST_F(SettingsTest, EachSwitchFlipsItsSettingAndShowsIt) {
  LaunchToLevel();
  OpenSettings();
  // The settings are stored as negatives, muted or disabled, so false goes with the picture of a
  // switch that is on.
  const struct {
    const char* row;
    bool (*setting)();
  } switches[] = {{"Sound", PlayerPrefsManager::IsAudioMuted},
                  {"Music", PlayerPrefsManager::IsBGAudioMuted},
                  {"Vibration", PlayerPrefsManager::IsVibrationDisabled}};
  for (const auto& [row, setting] : switches) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(setting());
    EXPECT_EQ(SwitchPicture(row), "ui/switch_on");
    player.Press(fmt::format("Body/{}/Switch", row));
    EXPECT_TRUE(setting());
    EXPECT_EQ(SwitchPicture(row), "ui/switch_off");
  }
  // Sound goes back on while the other two stay off. The mixed state tells a panel that loads
  // saved values from one that shows the same picture in all rows.
  player.Press("Body/Sound/Switch");
  EXPECT_FALSE(PlayerPrefsManager::IsAudioMuted());

  // Next launch, the panel shows what was saved.
  LaunchToLevel();
  OpenSettings();
  EXPECT_EQ(SwitchPicture("Sound"), "ui/switch_on");
  EXPECT_EQ(SwitchPicture("Music"), "ui/switch_off");
  EXPECT_EQ(SwitchPicture("Vibration"), "ui/switch_off");
  EXPECT_FALSE(FindPressable("Body/Choices")) << "The local consent platform asks for no consent here";

  player.Press("Panel/Header/Close");
  app.RunFor(0.5);
  EXPECT_FALSE(Scenes::Find<SettingsPanel>()->IsOpen());
}

TEST_F(SettingsTest, ThePagesOpenFromTheLevelsPanelAndThePanelWorksOnTheMapToo) {
  LaunchToLevel();
  OpenSettings();
  for (const auto& [button, title] :
       {std::pair{"Body/Privacy", "Privacy Policy"}, std::pair{"Body/Terms", "Terms & Conditions"}}) {
    SCOPED_TRACE(button);
    // The label is read before the press, so a title that matches only inside the opened page is
    // not enough.
    EXPECT_EQ(Scenes::FindObject(std::string(button) + "/Label")->Get<UiText>()->GetText(), title)
        << "the button calls the page by its own title";
    player.Press(button);
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(Scenes::Find<sdk::PrivacyPolicyView>()); }, 5));
    app.RunFor(0.5);
    EXPECT_THAT(Texts(), Contains(title));
    player.Press("PrivacyPolicyView/Panel/Header/Close");
    // The view must be gone before the next pass, whose wait would otherwise be met by the page
    // that is still closing.
    EXPECT_TRUE(app.RunUntil([] { return !Scenes::Find<sdk::PrivacyPolicyView>(); }, 5));
  }

  player.Press("TopBar/Home");
  ASSERT_TRUE(player.WaitUntil([] { return Scenes::IsLoaded("MapScene"); }, 10));
  app.RunFor(0.5);
  // The level's panel must be out of reach first. Only then does the wait in `OpenSettings` prove
  // that the panel opened on the map.
  EXPECT_FALSE(FindPressable("Body/Sound/Switch"));
  OpenSettings();
  EXPECT_TRUE(Scenes::Find<SettingsPanel>()->IsOpen());
  player.Press("Language/Choice");
  player.Press("Deutsch");
  app.RunFor(0.5);
  EXPECT_EQ(sdk::Globarin::ActiveLanguageCode(), "de");
  EXPECT_EQ(PlayerPrefsManager::SelectedLanguageKey(), "de");
}

TEST_F(SettingsTest, APickedLanguageShowsAtOnceAndIsKept) {
  LaunchToLevel();
  EXPECT_EQ(PlayerPrefsManager::SelectedLanguageKey(), "en");
  int announced = 0;
  // Added after the launch, so announcements made during start-up are not counted.
  LocalizationManager::OnLanguageChanged.Add([&announced] { ++announced; });
  OpenSettings();
  player.Press("Language/Choice");
  player.Press("Español");
  app.RunFor(0.5);
  EXPECT_EQ(PlayerPrefsManager::SelectedLanguageKey(), "es");
  EXPECT_EQ(sdk::Globarin::ActiveLanguageCode(), "es");
  EXPECT_EQ(announced, 1);
  EXPECT_THAT(Texts(), Contains("Ajustes"));
  // The number is the place in the order plus one, 2 + 1 = 3, and not the level's ID, which is 10.
  EXPECT_THAT(Texts(), Contains("Nivel 3"));

  // Picking the language on show asks the core again.
  player.Press("Language/Choice");
  player.Press("Español");
  app.RunFor(0.5);
  // The count rises from 1 to 2 although the language stays Spanish, so listeners have to cope
  // with a change to the same language.
  EXPECT_EQ(announced, 2);

  // `ResumeAt` sets its position only on a first start, so this launch runs on what the earlier
  // one saved, the language included.
  LaunchToLevel();
  EXPECT_THAT(Texts(), Contains("Nivel 3"));
  OpenSettings();
  EXPECT_THAT(Texts(), Contains("Español"));
}

TEST_F(SettingsTest, AFirstStartTakesTheDevicesLanguageWhenTheGameHasIt) {
  // German is among the game's languages and is taken from the locale's first part. Portuguese is
  // not, so the game falls back to English.
  for (const auto& [device, expected] : {std::pair{"de_DE.UTF-8", "de"}, std::pair{"pt_BR.UTF-8", "en"}}) {
    SCOPED_TRACE(device);
    // Each pass must be a first start: a language saved by the pass before would hide the
    // device's. Quitting comes first, so that anything written on the way out is wiped too.
    app.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
      std::filesystem::remove_all(entry);
    io.device->localeName = device;
    LaunchToLevel();
    EXPECT_EQ(PlayerPrefsManager::SelectedLanguageKey(), expected);
  }
}

TEST_F(SettingsTest, WhereConsentIsAskedForThePlayerCanChooseAgain) {
  // Has to be in the setup before the launch. It goes to the end of the list, behind the
  // installers that the fixture put at the front. With this region the panel offers the Choices
  // button, which the switch test expects to be absent.
  app.setup.backends.push_back(
      [] { Backend<platform::IUsercentrics>::Emplace<platform::LocalUsercentrics>(platform::Region::Eea); });
  LaunchToLevel();
  OpenSettings();
  player.Press("Body/Choices");
  EXPECT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Body/More")); }, 5));
  EXPECT_TRUE(app.Logged().Contains("??? Gdpr Button Pressed"));
}

TEST(LocalizationManagerTest, NamesLanguagesAsTheyNameThemselvesWithACapital) {
  EXPECT_EQ(LocalizationManager::DisplayName("español"), "Español");
  EXPECT_EQ(LocalizationManager::DisplayName("italiano"), "Italiano");
  // The first letter takes two bytes and comes out as one plain I, so the function cannot work on
  // the first byte alone.
  EXPECT_EQ(LocalizationManager::DisplayName("\xC4\xB0ngilizce"), "Ingilizce");
  EXPECT_EQ(LocalizationManager::DisplayName("Deutsch"), "Deutsch");
  // An empty name has no first letter to change and comes back empty.
  EXPECT_EQ(LocalizationManager::DisplayName(""), "");
}

}  // namespace
}  // namespace morvane::game
