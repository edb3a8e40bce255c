/*
 * Takes the localization through launches, language switches and content checks. The fixture
 * writes a language config and two small language files as content, and tests change content,
 * copies or preferences around `app.Launch()`, which brings the localization up. Texts are served
 * from copies in the data folder, and helpers and views follow when `Globarin` changes its
 * language. Copies and the stored language outlast a launch, which is why several tests launch
 * more than once on the same folders.
 */
#include "sdk/foundation/localization/globarin.h"

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "sdk/foundation/localization/basic_localize_helper.h"
#include "sdk/foundation/localization/default_localize_service.h"
#include "sdk/foundation/localization/language_file.h"
#include "sdk/foundation/localization/localization_utility.h"
#include "sdk/foundation/localization/localized_view.h"
#include "tests/sdk/support/sdk_test.h"
#include "tests/support/mount_namespace.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Turkish is a known locale that is switched off and has no language file, so a switch to it ends
// in English texts.
constexpr std::string_view kLanguages = R"(
locales: [en, es, tr]
ActiveLocaleSettings: {English: true, Spanish: true, Turkish: false}
)";

class GlobarinTest : public SdkTest {
 protected:
  GlobarinTest() {
    Configure();
    WriteContent("Languages/en.txt", "hello = Hello\n");
    WriteContent("Languages/es.txt", "hello = Hola\n");
  }

  // The whole config is built anew from `kLanguages` and `more`, so settings from an earlier call
  // are gone, not added to.
  void Configure(std::string_view more = {}) {
    WriteConfig("LanguageConfig", fmt::format("{}{}", kLanguages, more));
  }

  // Turns a failed check into its text, with an empty string for no fault; an exception of another
  // type passes through and fails the test.
  static std::string FaultsOf(const std::string& asset) {
    try {
      Resources::Check(asset);
      return "";
    } catch (const ContentError& error) {
      return error.what();
    }
  }
};

// One character on each side of the first sign is dropped whatever it is, so `key=text` gives `ke`
// and `ext`. Lines with no key or no sign vanish without a complaint, a repeated key keeps its
// first text, and the result is in key order rather than file order.
TEST(LanguageFile, CutsEachLineAroundItsFirstEqualsSign) {
  const LanguageFile file = LanguageFile::Parse(
      "\xEF\xBB\xBFsum = 1 = 1\r\nkey=text\n= skipped\nremark\n\nempty = \nsum = again\nend = ¡Sí!");
  EXPECT_THAT(file.texts, ElementsAre(Pair("end", "¡Sí!"), Pair("ke", "ext"), Pair("sum", "1 = 1")));
  EXPECT_THAT(file.complaints, ElementsAre("Empty translation: empty = ", "Repeated key: sum = again"));
}

TEST_F(GlobarinTest, StartsInTheStoredLanguageOrTheDevicesOrTheDefault) {
  // Stored code, device locale, expected greeting. A stored language wins over the device's, and a
  // stored one that is unknown (`xx`) leads to the default even though the device is Spanish.
  const std::tuple<const char*, const char*, const char*> cases[] = {{nullptr, "es_MX.UTF-8", "Hola"},
                                                                     {nullptr, "ja_JP", "Hello"},
                                                                     {"es", "en_US", "Hola"},
                                                                     {"xx", "es_ES", "Hello"}};
  app.Launch();
  for (const auto& [stored, device, text] : cases) {
    stored ? Preferences::SetString("PrefActiveLanguage", stored) : Preferences::Delete("PrefActiveLanguage");
    io.device->localeName = device;
    app.Launch();
    EXPECT_EQ(Globarin::State(), InitializationResult::Initialized);
    EXPECT_EQ(Globarin::Get("hello"), text) << device;
  }
}

TEST_F(GlobarinTest, ASwitchReloadsEveryHelperBeforeItIsAnnounced) {
  WriteConfig("BaseDataStore", "Data: {bye: {en: Bye, es: Adiós}, ok: {en: OK}}");
  Configure("DefaultFont: Plain\nSpecialFonts: {Turkish: Wide}");
  app.Launch();
  BasicLocalizeHelper helper(Resources::Load<BaseDataStore>("Config/BaseDataStore"));
  std::vector<std::string> heard;
  Globarin::OnLanguageChange.Add([&](const std::string& code) {
    // Read inside the listener, so a helper that reloaded after the announcement would still show
    // the old language here.
    heard.push_back(fmt::format("{} {} {} {} {} {}", code, Globarin::Get("hello"), helper.Get("bye"),
                                helper.Get("ok"), helper.Get("unknown", "-"), Globarin::SpecialFont()));
  });

  // The second `es` succeeds but is not announced, as nothing changes. `tr` is announced under its
  // own code and with its own font, although the texts come from English and `en` is what gets
  // stored.
  for (const char* code : {"es", "es", "tr"}) EXPECT_TRUE(Globarin::ChangeLanguageByCode(code));
  EXPECT_FALSE(Globarin::ChangeLanguageByCode("fr"));

  EXPECT_THAT(heard, ElementsAre("es Hola Adiós OK - Plain", "tr Hello Bye OK - Wide"));
  EXPECT_EQ(Preferences::GetString("PrefActiveLanguage"), "en");
  EXPECT_TRUE(
      app.Logged().Contains("[DefaultLocalizeService] Selected Language tr is not among active locales"));
  EXPECT_EQ(app.Logged().Take("Cannot find a fr in existing locales."), 1);
}

TEST_F(GlobarinTest, AViewFollowsTheLanguageWhileEnabledAndKeepsATextThatTheNewOneLacks) {
  WriteContent("Languages/en.txt", "hello = Hello\nok = OK");
  Configure("SpecialFonts: {Spanish: Wide}");
  app.setup.types.Add<UiText>();
  app.Launch();
  const Ref<SceneObject> page = Spawn("{LocalizedView: {localizedTexts: {hello: .}}, UiText: {}}");
  const Ref<UiText> text = page->Get<UiText>();
  std::vector<std::string> heard;
  page->Get<LocalizedView>()->Set("ok", [&](bool, const std::string& value) { heard.push_back(value); });
  page->Get<LocalizedView>()->Set("ok");
  EXPECT_TRUE(app.Logged().Contains("ok already exists."));
  EXPECT_EQ(text->GetText(), "Hello");

  Globarin::ChangeLanguageByCode("es");
  EXPECT_EQ(text->GetText(), "Hola");
  EXPECT_EQ(text->FontName(), "Wide");
  // Spanish has no `ok`, so the switch did not call this listener again.
  EXPECT_THAT(heard, ElementsAre("OK"));

  // A listener that leaves hears nothing more, nor does one whose key was removed.
  LocalizedView& view = *page->Get<LocalizedView>();
  std::vector<std::string> alsoHeard;
  const LocalizedView::TextCallback listener = [&](bool, const std::string& value) {
    alsoHeard.push_back(value);
  };
  // Subscribing calls the listener at once with the current text, which is how `alsoHeard` gets
  // its only entry, `Hola`.
  view.Subscribe("hello", listener);
  view.Unsubscribe("hello", listener);
  view.Remove("ok");
  view.Remove("ok");
  view.Unsubscribe("gone", listener);
  EXPECT_TRUE(app.Logged().Contains("ok does not exist."));
  EXPECT_EQ(app.Logged().Take("gone does not exist."), 1);

  page->SetActive(false);
  // A disabled view misses the switch and catches up when it is enabled again.
  Globarin::ChangeLanguageByCode("en");
  EXPECT_EQ(text->GetText(), "Hola");
  page->SetActive(true);
  EXPECT_EQ(text->GetText(), "Hello");
  EXPECT_THAT(heard, ElementsAre("OK"));
  EXPECT_THAT(alsoHeard, ElementsAre("Hola"));
}

TEST_F(GlobarinTest, KeepsItsFirstServiceAndFailsForGoodWithoutSettings) {
  // The file stands at the config's path but holds an asset of another type, so to the
  // localization its settings do not exist.
  WriteContent("Config/LanguageConfig.yaml", "asset: LoggerConfig");
  app.Launch();
  const auto first = Globarin::MainService();
  Globarin::SetService("Other", std::make_shared<DefaultLocalizeService>());
  // A second start does not retry after the failure: the message about the missing config is
  // expected once in all.
  Globarin::Initialize();

  EXPECT_EQ(Globarin::MainService(), first);
  EXPECT_EQ(Globarin::State(), InitializationResult::FailedToInitialize);
  EXPECT_EQ(Globarin::Get("hello", "fallback"), "fallback");
  EXPECT_EQ(app.Logged().Take("Cannot register Other, localization service has already been initialized."),
            1);
  EXPECT_EQ(app.Logged().Take("LanguageConfig does not exist."), 1);
}

TEST_F(GlobarinTest, TheCopyIsRenewedWhenItsSourceChangesOrItIsGone) {
  data.Write("Languages/stale.txt", "");
  app.Launch();
  EXPECT_FALSE(ReadFile(data.Path() / "Languages/stale.txt"));
  EXPECT_EQ(LocalizationUtility::TryGetHash("en"), "ccf9544d3e403bc84ba30ac5fa52e033");

  // The source is unchanged and the copy still has each key, so the altered copy is kept and
  // served.
  data.Write("Languages/en.txt", "hello = From the copy");
  app.Launch();
  EXPECT_EQ(Globarin::Get("hello"), "From the copy");

  WriteContent("Languages/en.txt", "hello = Edited");
  app.Launch();
  EXPECT_EQ(Globarin::Get("hello"), "Edited");

  std::filesystem::remove(data.Path() / "Languages/en.txt");
  app.Launch();
  EXPECT_EQ(ReadFile(data.Path() / "Languages/en.txt"), "hello = Edited");
}

// The first run clears the copies, but a folder mounted at their place, or in it, is not the game's: it keeps
// all it holds, and the game its own texts.
TEST_F(GlobarinTest, TheFirstRunEmptiesNoFolderMountedAmongTheCopies) {
  const TempFolder outside;
  outside.Write("en.txt", "hello = Not the game's\n");
  // The checks return a text instead of using `EXPECT`, and `run.fault` carries the first failure
  // out; an empty text means success.
  const Isolated run = InMountNamespace([&](Mounts& mounts) -> std::string {
    const std::filesystem::path copies = data.Path() / "Languages";
    std::filesystem::create_directories(copies / "inner");
    mounts.Bind(outside.Path(), copies / "inner");
    app.Launch();
    if (Globarin::Get("hello") != "Hello") return "With a mount in the copies: " + Globarin::Get("hello");
    if (ReadFile(copies / "en.txt") != "hello = Hello\n") return "The copy was not made";
    // The whole folder was renamed, and the mount inside it went along with its file.
    if (ReadFile(data.Path() / "Languages-1/inner/en.txt") != "hello = Not the game's\n")
      return "The folder with the mount was not set aside";

    // Without this preference the next launch counts as a first run again and tries to clear the
    // copies.
    Preferences::Delete("PlayerPrefsFirstLangInitialization");
    app.Quit();
    // Now the copies folder is itself the mount, which cannot be renamed; the game must leave it
    // as it is and still say Hello.
    mounts.Bind(outside.Path(), copies);
    app.Launch();
    if (Globarin::Get("hello") != "Hello") return "With the copies mounted: " + Globarin::Get("hello");
    if (!app.Logged().Contains("Languages is a folder of another file system, and could not be set aside"))
      return "The mounted folder is not named";
    app.Quit();
    return "";
  });
  if (run.refusal) GTEST_SKIP() << "Mounts among the copies: " << *run.refusal;
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(ReadFile(outside.Path() / "en.txt"), "hello = Not the game's\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
}

TEST_F(GlobarinTest, ACopyThatHasLostAKeyIsLoggedAndMadeAnew) {
  WriteContent("Languages/en.txt", "hello = Hello\nbye = Bye\n");
  app.Launch();
  // The second copy reads well but lacks `bye`, which is enough to have it replaced, and its `Hi`
  // is lost with it.
  for (const char* damage : {"\x9f\x01=\xff\n\xc3", "hello = Hi\n"}) {
    data.Write("Languages/en.txt", damage);
    app.Launch();
    EXPECT_EQ(Globarin::Get("bye"), "Bye") << damage;
    EXPECT_EQ(Globarin::Get("hello"), "Hello") << damage;
    EXPECT_EQ(ReadFile(data.Path() / "Languages/en.txt"), "hello = Hello\nbye = Bye\n");
    EXPECT_EQ(app.Logged().Take("Languages/en.txt is damaged"), 1) << damage;
  }
}

TEST_F(GlobarinTest, AFailedImportKeepsTheEarlierCopyAndItsHash) {
  app.setup.contentFolders = {content.Path()};
  WriteConfig("ClockSyncConfig", "host: local");
  Configure("Md5Hashes: {en: old}");
  app.Launch();

  // The new hash calls for an import, which fails for want of a source. The old hash stays beside
  // the old copy, so the two still match.
  Configure("Md5Hashes: {en: new}");
  std::filesystem::remove(content.Path() / "Languages/en.txt");
  app.Launch();
  EXPECT_EQ(Globarin::Get("hello"), "Hello");
  EXPECT_EQ(LocalizationUtility::TryGetHash("en"), "old");
}

TEST_F(GlobarinTest, SheetsAreImportedIntoOneTableWithoutTheirFaultyColumnsAndRows) {
  // The second title row is the one in force for the rows below it. In `yes`, the cell under the
  // repeated English title and the one beyond the last title are dropped, which leaves Yes and
  // Evet.
  WriteContent("a.tsv",
               "key\tKlingon\nkey\tEnglish\tEnglish\tTurkish\nyes\tYes\tignored\tEvet\tignored\nno\tNo\n");
  WriteContent("b.tsv", "key\tSpanish\r\nyes\tSí\r\nempty\t\r\n");
  WriteConfig("RawDataStore", "importPaths: a.tsv;;b.tsv");
  app.Launch();

  // The `yes` of b.tsv is refused whole because a.tsv has that key, so its Spanish text is absent.
  // An empty cell is kept as an empty text, while a cell that is not there gives no entry.
  const TextTable expected = {
      {"yes", {{"en", "Yes"}, {"tr", "Evet"}}}, {"no", {{"en", "No"}}}, {"empty", {{"es", ""}}}};
  EXPECT_EQ(Resources::Load<BaseDataStore>("Config/RawDataStore")->Data(), expected);
  EXPECT_THAT(FaultsOf("Config/RawDataStore"), HasSubstr("\"no\" has no Spanish text"));
  for (const char* error :
       {"Klingon title is not a valid language.", "English title not unique.", "yes key not unique."}) {
    EXPECT_EQ(app.Logged().Take(error), 2) << error;
  }

  // What is deleted stays deleted until the next import.
  app.Launch();
  const Ref<RawDataStore> store = Resources::Load<RawDataStore>("Config/RawDataStore");
  store->Delete();
  EXPECT_THAT(store->Data(), testing::IsEmpty());
  store->Import();
  EXPECT_EQ(store->Data(), expected);
  EXPECT_GT(app.Logged().Take("title is not a valid language."), 0);
  for (const char* error : {"title not unique.", "key not unique."}) app.Logged().Take(error);
}

TEST_F(GlobarinTest, TheContentCheckReportsWhatIsWrongWithTheLanguages) {
  app.Launch();
  EXPECT_EQ(FaultsOf("Config/LanguageConfig"), "");

  const std::pair<const char*, const char*> cases[] = {
      {"DefaultLanguage: French", "Default Language Does Not Exist!"},
      {"DefaultLanguage: Spanish", "DefaultLanguageCode must be es"},
      {"DefaultLanguage: Turkish", "Turkish must be switched on"},
      {"SpecialFonts: {Greek: Wide}", "Font Greek does not exist"},
      {"Md5Hashes: {en: stale}", "en.txt now has the hash"},
  };
  for (const auto& [setting, fault] : cases) {
    Configure(setting);
    EXPECT_THAT(FaultsOf("Config/LanguageConfig"), HasSubstr(fault));
  }

  // Drops the stale hash of the last case before the files themselves are made to differ.
  Configure();
  WriteContent("Languages/es.txt", "hello = Hola\nbye = Adiós\n");
  EXPECT_THAT(FaultsOf("Config/LanguageConfig"), HasSubstr("en.txt lacks the key \"bye\""));
}

}  // namespace
}  // namespace morvane::sdk
