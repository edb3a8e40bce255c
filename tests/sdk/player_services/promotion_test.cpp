/*
 * Checks how cross-promotion media are downloaded, recorded, cleaned up and shown on cards. A test
 * puts a table into the remote configuration, starts Plaudex and then counts requests, log lines
 * and the files with GUID names in the data folder. The first fixture answers from a scripted HTTP
 * client in app time; the second uses curl and a loopback server, so its tests wait for conditions
 * instead of stepping a known time. Starting again within a test acts as the next launch, which
 * works from the records and files that the last one left.
 */
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/screen.h"
#include "engine/io/curl_http_client.h"
#include "engine/pixels/image_files.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_device.h"
#include "engine/ui/ui_probe.h"
#include "sdk/player_services/cross_promotion/cross_promo_card.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "tests/loopback/loopback_server.h"
#include "tests/sdk/player_services/services_test.h"

namespace morvane::sdk {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

class PromotionTest : public ServicesTest {
 protected:
  // Makes the remote table that one promotion, "a".
  void Offer(const Json& promo) const {
    // The pinned id is that of the sole entry, so Pinned() returns this promotion. A change to the
    // table is seen at the next start.
    SetRemote({{"crossPromoData", {{"PinnedPromoId", "a"}, {"Promos", {{"a", promo}}}}}});
  }
  static CrossPromo Pinned() { return Plaudex::GetPinnedPromo().value(); }

  // The files in the data folder that are named by a GUID.
  std::vector<fs::path> Downloads() const {
    std::vector<fs::path> files;
    for (const fs::directory_entry& file : fs::directory_iterator(data.Path())) {
      // A GUID has four hyphens. The test is on the name alone, so files and folders that a test
      // creates under such names are counted too.
      if (std::ranges::count(file.path().filename().string(), '-') == 4) files.push_back(file);
    }
    return files;
  }

  Ref<SceneObject> ShowCard(std::string_view size, std::string_view fields = {}) {
    // The fields are set between the braces of a YAML map, so they can be left empty.
    const Ref<SceneObject> card =
        Spawn(fmt::format("extends: player_services/promo_card_{}\nCrossPromoCard: {{{}}}", size, fields),
              Spawn("extends: ui/screen"));
    app.RunFor(0.2);
    return card;
  }

  const std::string picture = ReadFile(TestDataFolder() / "blue.jpg").value();
  const std::string video = ReadFile(TestDataFolder() / "red_then_blue.mp4").value();
};

TEST_F(PromotionTest, TheShippedTableNeedsNoNetworkAndIsCopiedOnce) {
  StartAsKnownUser();
  // Forgets the requests of the startup, so that the check for none covers Plaudex alone.
  io.http->requests.clear();
  Plaudex::Initialize();
  ASSERT_TRUE(app.RunUntil(Plaudex::CanShowCrossPromo, 0.1));
  for (const auto& [id, promo] : Plaudex::CrossPromoData()->promos.entries) {
    for (const Resolution resolution :
         {Resolution::LowResolution, Resolution::MediumResolution, Resolution::HighResolution}) {
      // isLocal marks the fallback picture. False means that the picture of this resolution was
      // there.
      EXPECT_FALSE(Plaudex::LoadRandomImage(promo, resolution).isLocal) << id;
    }
    EXPECT_TRUE(Plaudex::LoadLocalImage(promo).image);
    EXPECT_TRUE(Plaudex::GetLocalVideoPath(promo));
    Plaudex::SendImpression(promo);
  }
  EXPECT_THAT(io.http->requests, IsEmpty());

  const std::vector<fs::path> copies = Downloads();
  // With one copy missing, the next start must create that one and leave the others. The log is
  // emptied first, so the count belongs to the new start.
  fs::remove(copies.at(0));
  app.Logged().Take("Created file");
  StartModule<Plaudex>();
  EXPECT_EQ(app.Logged().Count("Created file"), 1);
  EXPECT_EQ(Downloads().size(), copies.size());
}

TEST_F(PromotionTest, AnUnknownIdGivesARandomPromotionAndAnEmptyTableNone) {
  StartModule<Plaudex>();
  EXPECT_EQ(Plaudex::GetMappedPromo("rewindleAnd")->title, "Rewindle");
  // An id that names no entry makes every call draw at random.
  Plaudex::CrossPromoData()->pinnedPromoId = "gone";
  std::set<std::string> titles;
  // Sixty draws are meant to turn up each entry at least once. The titles are compared by number,
  // so they have to differ.
  for (int i = 0; i < 60; ++i) titles.insert(Pinned().title);
  EXPECT_EQ(titles.size(), Plaudex::CrossPromoData()->promos.entries.size());
  EXPECT_TRUE(app.Logged().Contains("No promotion data found for pinned promo id gone. Selecting random."));

  Plaudex::CrossPromoData()->promos = {};
  EXPECT_FALSE(Plaudex::CanShowCrossPromo());
  EXPECT_FALSE(Plaudex::GetMappedPromo("rewindleAnd"));
  ExpectLogged({"PromoData is empty!"});
}

TEST_F(PromotionTest, TheRemoteTableCannotChooseAPath) {
  const TempFolder outside;
  outside.Write("secret.mp4", video);
  const fs::path secret = outside.Path() / "secret.mp4";
  io.http->Serve("/video", video);
  // Three ways of naming something that isn't a web address, and an extension that climbs out of
  // the folder. None of the pictures may lead to a copy.
  Offer({{"hrImages", {secret, "file://" + secret.string(), "shipped:/Config/CofferlyConfig.yaml"}},
         {"videoUrl", "https://example.com/video"},
         {"remoteVideoExtension", "./../../escaped"}});
  StartModule<Plaudex>();
  EXPECT_TRUE(Plaudex::Ready());
  EXPECT_THAT(Downloads(), IsEmpty());

  Plaudex::DownloadVideo(Pinned());
  app.RunFor(0.2);
  // The video is stored directly in the data folder under a GUID name, despite the extension in
  // the table.
  EXPECT_THAT(Downloads(), testing::ElementsAre(Plaudex::GetVideoPath(Pinned()).value()));
  // The relative path climbs out of the content folder to the same file, so refusing absolute
  // paths alone wouldn't be enough.
  for (const fs::path& path : {secret, fs::relative(secret, content.Path())}) {
    EXPECT_FALSE(Plaudex::GetLocalVideoPath({.localVideoPath = path}));
    ExpectLogged({"No local video promotion available"});
  }
}

TEST_F(PromotionTest, AnOldMapIsMigratedAndCleanedUpOnlyInsideTheDataFolder) {
  const TempFolder outside;
  outside.Write("theirs", picture);
  data.Write("kept", picture);
  data.Write("stale", picture);
  app.Launch();
  // The old format pairs addresses and files by their index in two arrays. One file is still in
  // the table, one has left it, and one lies outside the data folder.
  const Json oldMap = {
      {"m_keys", {"http://a/kept", "http://a/stale", "http://a/theirs"}},
      {"m_values", {data.Path() / "kept", data.Path() / "stale", outside.Path() / "theirs"}}};
  Preferences::SetString("persistentData", oldMap.dump());

  Offer({{"hrImages", {"http://a/kept", ""}}});
  StartModule<Plaudex>();
  // Nothing is served at this address, so a picture that isn't the fallback must come from the
  // migrated record.
  EXPECT_FALSE(Plaudex::LoadImage(Pinned(), Resolution::HighResolution, 0).isLocal);
  // The old map has moved under "images" whole, with the stale entry still in it. The cleaning
  // shows after the next start.
  EXPECT_EQ(Json::parse(Preferences::GetString("persistentData")).at("images"), oldMap);

  Offer({{"hrImages", {"http://a/kept"}}});
  StartModule<Plaudex>();
  EXPECT_TRUE(fs::exists(data.Path() / "kept"));
  EXPECT_FALSE(fs::exists(data.Path() / "stale"));
  // The table doesn't name this file either, but it lies outside the data folder and so isn't
  // deleted.
  EXPECT_TRUE(fs::exists(outside.Path() / "theirs"));

  // JSON that is cut short is logged, and the start succeeds without the records.
  Preferences::SetString("persistentData", "{\"images\": [");
  StartModule<Plaudex>();
  ExpectLogged({"Couldn't parse persistentData"});
  EXPECT_TRUE(Plaudex::Ready());
}

// A table that asks for more than a card can show gets a few good pictures, fetched a few at a time.
TEST_F(PromotionTest, DownloadsAreBoundedInCountSizeAndAtOnceAndOnlyPicturesAreKept) {
  // Each answer takes one second, so after half a second the first batch is still running and the
  // number of requests equals the number allowed at once.
  io.http->Serve("/picture", picture, 1);
  // One byte above the limit.
  io.http->Serve("/huge", std::string(PromoDownloads::kMaxPictureBytes + 1, 'x'), 1);
  io.http->Serve("/text", "<html>no picture</html>", 1);
  std::vector<std::string> urls = {"http://a/huge", "http://a/text"};
  for (int each = 0; each < 40; ++each) urls.push_back(fmt::format("http://a/picture/{}", each));
  Offer({{"hrImages", urls}});
  StartAsKnownUser();
  io.http->requests.clear();
  Plaudex::Initialize();
  app.RunFor(0.5);
  EXPECT_EQ(io.http->requests.size(), PromoDownloads::kMaxRunning);
  ASSERT_TRUE(app.RunUntil(Plaudex::Ready, 30));

  // The start begins 32 of the 42 downloads. The first two are the huge one and the text, which
  // leaves 30 pictures.
  EXPECT_EQ(Downloads().size(), PromoDownloads::kMaxPictures - 2);
  for (const fs::path& file : Downloads()) EXPECT_EQ(ReadFile(file), picture);
  EXPECT_EQ(app.Logged().Take("Couldn't download http://a/huge: The answer is larger than 4194304 bytes"), 1);
  EXPECT_EQ(app.Logged().Take("Couldn't download http://a/text: it is no picture"), 1);
  // One line for each of the ten addresses beyond the 32.
  EXPECT_EQ(app.Logged().Take("in this start, which has begun 32 downloads"), 10);
}

// Two promotions may share a picture: it is fetched once, and kept while either of them is in the table.
TEST_F(PromotionTest, APictureThatTwoPromotionsShareIsFetchedOnceAndKeptForTheOneLeft) {
  io.http->Serve("/shared", picture);
  io.http->Serve("/own", picture);
  // The shared address stands in the table three times, twice here and once in the other
  // promotion. It is requested once and skipped twice.
  const Json a = {{"hrImages", {"http://a/shared", "http://a/own"}}, {"lrImages", {"http://a/shared"}}};
  const Json b = {{"mrImages", {"http://a/shared"}}};
  SetRemote({{"crossPromoData", {{"PinnedPromoId", "a"}, {"Promos", {{"a", a}, {"b", b}}}}}});
  StartModule<Plaudex>();
  EXPECT_EQ(std::ranges::count(io.http->requests, "http://a/shared", &HttpRequest::url), 1);
  EXPECT_EQ(app.Logged().Take("Already downloading, skipping... (http://a/shared)"), 2);
  EXPECT_EQ(Downloads().size(), 2u);

  SetRemote({{"crossPromoData", {{"PinnedPromoId", "b"}, {"Promos", {{"b", b}}}}}});
  StartModule<Plaudex>();
  EXPECT_EQ(std::ranges::count(io.http->requests, "http://a/shared", &HttpRequest::url), 1);
  // The picture that only "a" named is deleted, and the shared one stays for "b".
  EXPECT_EQ(Downloads().size(), 1u);
  EXPECT_FALSE(Plaudex::LoadImage(Pinned(), Resolution::MediumResolution, 0).isLocal);
}

// A server that does not answer costs its own download its deadline, and nothing else.
TEST_F(PromotionTest, ASlowPictureTimesOutAloneAndTheLogNamesIt) {
  io.http->Serve("/slow", picture, 40);
  io.http->Serve("/picture", picture, 0.1f);
  std::vector<std::string> urls = {"http://a/slow"};
  for (int each = 0; each < 8; ++each) urls.push_back(fmt::format("http://a/picture/{}", each));
  Offer({{"hrImages", urls}});
  StartModule<Plaudex>();
  // The slow request holds one place throughout. Eight pictures of a tenth of a second each still
  // finish well within the second through the other places.
  app.RunFor(1);
  EXPECT_EQ(Downloads().size(), 8u);
  EXPECT_FALSE(Plaudex::Ready());
  app.RunFor(30);
  EXPECT_EQ(app.Logged().Take("Couldn't download http://a/slow: The request timed out"), 1);
  ExpectLogged({"[Plaudex] Initialization failed with reason: Timeout"});
  // A timeout ends the start with a logged failure, yet the module is ready afterwards with what
  // it has.
  EXPECT_TRUE(Plaudex::Ready());
}

// The records name the files by their full paths, which the preferences keep as UTF-8.
TEST_F(PromotionTest, DownloadsAreKeptInADataFolderWhoseNameIsNotUtf8) {
  // The byte E9 on its own isn't valid UTF-8, though a Linux file name may contain it.
  const fs::path folder = data.Path() / "caf\xE9";
  fs::create_directory(folder);
  app.setup.info.dataFolder = folder;
  io.http->Serve("/picture", picture);
  SetRemote({{"crossPromoData",
              {{"PinnedPromoId", "a"}, {"Promos", {{"a", {{"hrImages", {"http://a/picture"}}}}}}}}});
  // SetRemote has written to the usual data folder, but the app now reads from this one.
  fs::rename(data.Path() / "remote_config.json", folder / "remote_config.json");
  // The first launch downloads; the later two must find the file through the record. A path
  // damaged on its way through the preferences would cause another request.
  for (int launch = 0; launch < 3; ++launch) StartModule<Plaudex>();

  EXPECT_EQ(std::ranges::count(io.http->requests, "http://a/picture", &HttpRequest::url), 1);
  EXPECT_FALSE(Plaudex::LoadImage(Pinned(), Resolution::HighResolution, 0).isLocal);
  // Downloads() lists the outer folder, so the files are counted here by hand.
  std::vector<fs::path> files;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    if (std::ranges::count(file.path().filename().string(), '-') == 4) files.push_back(file);
  }
  EXPECT_EQ(files.size(), 1u);
}

TEST_F(PromotionTest, ASlowDownloadTimesOutAndTheCardAppearsWhenItEnds) {
  io.http->Serve("/slow", picture, 15);
  Offer({{"title", "Slow"}, {"lrImages", {"http://a/slow"}}});
  StartModule<Plaudex>();
  ShowCard("small");
  // The start gives up before eleven seconds have passed, while the download goes on to its answer
  // at fifteen. The card stays hidden until then.
  app.RunFor(11);
  ExpectLogged({"[Plaudex] Initialization failed with reason: Timeout"});
  EXPECT_FALSE(FindPressable("PromoCard"));
  app.RunFor(5);
  EXPECT_TRUE(Shows("Slow"));
}

TEST_F(PromotionTest, ACardCountsOneImpressionALoadAndOpensItsLink) {
  Offer({{"clickUrl", "https://a/click"},
         {"impressionUrl", "https://a/seen"},
         {"localImagePath", "promos/rewindle"}});
  StartModule<Plaudex>();
  const auto impressions = [this] {
    return std::ranges::count(io.http->requests, "https://a/seen", &HttpRequest::url);
  };
  const Ref<SceneObject> card = ShowCard("small");
  Press("PromoCard");
  EXPECT_THAT(io.device->openedUrls, testing::ElementsAre("https://a/click"));
  // Pressing the card opens the link but adds no impression.
  EXPECT_EQ(impressions(), 1);
  // Switching the card off and on loads it again, which counts as a second impression.
  card->SetActive(false);
  card->SetActive(true);
  EXPECT_EQ(impressions(), 2);
  card->Destroy();

  const Ref<SceneObject> manual = ShowCard("small", "loadManually: true");
  EXPECT_FALSE(FindPressable("PromoCard"));
  // Each call to Load counts, even without a frame between them, so two more make four. The card
  // appears with the next step.
  manual->Get<CrossPromoCard>()->Load();
  manual->Get<CrossPromoCard>()->Load();
  app.Step();
  EXPECT_TRUE(FindPressable("PromoCard"));
  EXPECT_EQ(impressions(), 4);
}

TEST_F(PromotionTest, AVideoCardPlaysTheShippedVideoOrElseDownloadsOne) {
  StartModule<Plaudex>();
  const size_t pictures = Downloads().size();
  Ref<SceneObject> card = ShowCard("large");
  EXPECT_TRUE(card->Get<VideoPlayer>()->IsPlaying());
  // The shipped video plays from where it is: no file is added to the data folder.
  EXPECT_EQ(Downloads().size(), pictures);
  card->Destroy();

  Plaudex::Config().useLocalVideoWhileDownloading = false;
  card = ShowCard("large");
  EXPECT_TRUE(card->Get<VideoPlayer>()->IsPlaying());
  // With the shipped video not allowed as a stand-by, the card plays a copy inside the data
  // folder.
  EXPECT_TRUE(card->Get<VideoPlayer>()->Url().starts_with(data.Path().string()));

  // Disabled while the video is prepared.
  card->SetActive(false);
  card->SetActive(true);
  // Comes before a frame has run since the card was switched on again. The 0.2 seconds that follow
  // are as long as ShowCard needs to get a video playing, so a late start would be caught.
  card->Get<CrossPromoCard>()->SetEnabled(false);
  app.RunFor(0.2);
  EXPECT_FALSE(card->Get<VideoPlayer>()->IsPlaying());
}

TEST_F(PromotionTest, ADownloadedVideoLoopsOnTheScreen) {
  io.http->Serve("/video", video);
  Offer({{"videoUrl", "http://a/video"}, {"remoteVideoExtension", ".mp4"}});
  StartModule<Plaudex>();
  Screen::Resize({225, 400});
  // Rendering goes through a context without a display, so CaptureScreen can read real pixels on a
  // machine that has no window.
  Drawing::Start(std::make_shared<SdlDevice>(
      std::make_shared<SdlContext>(SdlContext::Display::None, "", glm::ivec2(1))));
  ShowCard("large");
  // The video turns from red to blue. Seeing red again in the third sample, 1.1 seconds after the
  // first, means that it has started over.
  for (const bool red : {true, false, true}) {
    const Pixel middle = CaptureScreen().At(112, 182);
    // Video compression shifts the colours a little, so the bounds leave room.
    EXPECT_GT(red ? middle.r : middle.b, 200);
    EXPECT_LT(red ? middle.b : middle.r, 50);
    app.RunFor(0.55);
  }
}

TEST_F(PromotionTest, ABrokenVideoLeavesTheCardHidden) {
  io.http->Serve("/video", "no video");
  Offer({{"videoUrl", "http://a/video"}});
  StartModule<Plaudex>();
  ShowCard("large");
  ExpectLogged({"Cannot play the video"});
  EXPECT_FALSE(FindPressable("PromoCard"));
}

// The same over real HTTP.
class PromotionThreadsTest : public PromotionTest {
 protected:
  void StartOnline() {
    StartAsKnownUser();
    // The client is exchanged after the user's start and before Plaudex begins. The start so far
    // stays on the scripted client, and the server sees the downloads.
    Backend<IHttpClient>::Emplace<CurlHttpClient>();
    Plaudex::Initialize();
    ASSERT_TRUE(app.WaitFor(Plaudex::Ready));
  }

  // Counts over the life of the server, so requests from several starts add up.
  auto Requests(const std::string& path) const {
    return std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path);
  }

  LoopbackServer server;
};

TEST_F(PromotionThreadsTest, FailedDownloadsLeaveNothingAndAreTriedAtTheNextLaunch) {
  const std::string good = server.Serve("/good", {.body = picture});
  // The cut answer breaks off inside a real picture and the error carries a whole one, so the
  // connection and the status have to be judged, not just the bytes. The good address is listed
  // twice but fetched once.
  Offer({{"localImagePath", "promos/rewindle"},
         {"hrImages",
          {good, server.Serve("/cut", {.body = picture, .cutOff = true}),
           server.Serve("/error", {.body = picture, .status = 500})}},
         {"lrImages", {good}}});
  const auto isLocal = [](int index) {
    return Plaudex::LoadImage(Pinned(), Resolution::HighResolution, index).isLocal;
  };
  StartOnline();
  EXPECT_EQ(server.Requests().at(0).headers.at("referer"), "http://" + app.setup.info.identifier);
  EXPECT_EQ(Downloads().size(), 1u);
  // Failed pictures fall back to the local one, and the good one keeps its index.
  EXPECT_THAT((std::array{isLocal(0), isLocal(1), isLocal(2)}), testing::ElementsAre(false, true, true));

  server.Serve("/cut", {.body = picture});
  // The error status is gone, but the body is still no picture, so index 2 goes on showing the
  // local one.
  server.Serve("/error", {.body = "<html>Not a picture</html>"});
  StartOnline();
  EXPECT_THAT((std::array{isLocal(0), isLocal(1), isLocal(2)}), testing::ElementsAre(false, false, true));
  EXPECT_EQ(Requests("/good"), 1);
}

// A start downloads at most 32, and a later one goes on with the rest. What the game will not keep is asked
// for once while the table names it; what failed on the way, or came as a page where a picture should be, is
// asked for again.
TEST_F(PromotionThreadsTest, EachStartDownloadsUpTo32AndNoRefusedPictureTwice) {
  const TempFolder pictures;
  // A sound PNG that is refused for its size of 5000 pixels; one of 4096 by 4096 is accepted in
  // the test for damaged pixels below.
  SavePng(Bitmap({5000, 100}), pictures.Path() / "wide.png");
  const std::string wide = server.Serve("/wide", {.body = ReadFile(pictures.Path() / "wide.png").value()});
  const std::string huge =
      server.Serve("/huge", {.body = std::string(PromoDownloads::kMaxPictureBytes + 1, 'x')});
  const std::string down = server.Serve("/down", {.body = picture, .status = 503});
  const std::string page = server.Serve("/page", {.body = "<html>Log in first</html>"});
  // A JPEG coded losslessly, which the decoder does not read.
  std::string jpeg = picture;
  // FF C0 opens the frame header of a baseline JPEG and FF C3 that of a lossless one, so a single
  // byte changes the kind.
  jpeg.at(jpeg.find("\xFF\xC0") + 1) = '\xC3';
  const std::string lossless = server.Serve("/lossless", {.body = jpeg});
  std::vector<std::string> urls = {wide, huge, down, page, lossless};
  for (int each = 0; each < 40; ++each)
    urls.push_back(server.Serve(fmt::format("/{}", each), {.body = picture}));
  Offer({{"lrImages", urls}});

  // The five bad addresses come first, so of the 32 downloads in the first start 27 succeed. The
  // second start asks for the two that may be retried and the 13 that are left, which makes 40.
  // The third has just those two to retry.
  for (const size_t kept : {27u, 40u, 40u}) {
    StartOnline();
    EXPECT_EQ(Downloads().size(), kept);
  }
  EXPECT_EQ(Requests("/0"), 1);
  EXPECT_EQ(Requests("/39"), 1);
  EXPECT_EQ(Requests("/wide"), 1);
  EXPECT_EQ(Requests("/huge"), 1);
  EXPECT_EQ(Requests("/lossless"), 1);
  EXPECT_EQ(Requests("/down"), 3);
  EXPECT_EQ(Requests("/page"), 3);
  // Logged at the second and the third start; the first one did the asking.
  EXPECT_EQ(app.Logged().Take("Not downloading " + wide + " again: it is no picture that the game can show."),
            2);
  EXPECT_EQ(app.Logged().Take("Not downloading " + huge + " again: The answer is larger than 4194304 bytes."),
            2);
  EXPECT_EQ(app.Logged().Count("Not downloading " + lossless + " again"), 2);

  // Once the table has dropped it, an address is new again.
  Offer({{"lrImages", {huge}}});
  StartOnline();
  Offer({{"lrImages", {huge, wide}}});
  StartOnline();
  EXPECT_EQ(Requests("/huge"), 1);
  EXPECT_EQ(Requests("/wide"), 2);
}

// Judging a picture takes its header, not its pixels, which may be many megabytes once decoded.
TEST_F(PromotionThreadsTest, APictureIsKeptForItsHeaderAndACardFallsBackIfItsPixelsAreDamaged) {
  const TempFolder pictures;
  SavePng(Bitmap({4096, 4096}), pictures.Path() / "large.png");
  const std::string png = ReadFile(pictures.Path() / "large.png").value();
  // The first half of the file keeps the header with the size and loses the rest of the pixels.
  Offer({{"localImagePath", "promos/rewindle"},
         {"hrImages", {server.Serve("/damaged", {.body = png.substr(0, png.size() / 2)})}}});
  StartOnline();
  EXPECT_EQ(Downloads().size(), 1u);
  EXPECT_TRUE(Plaudex::LoadImage(Pinned(), Resolution::HighResolution, 0).isLocal);
  ExpectLogged({"File is invalid. Local image will be used instead."});
}

// A launch that is killed while it downloads leaves files that no record names, and the next one deletes
// them; a file that the player put into the data folder is never touched, whatever its name.
TEST_F(PromotionThreadsTest, OnlyWhatADownloadBeganIsDeletedAsAStray) {
  // The names look like downloads in each form, with no extension, as a video and as a temporary
  // file. Only the record of a begun download may tell them apart.
  const std::vector<std::string> theirs = {"0b7d3c1e-52a4-4f1e-9c3a-1d2e3f4a5b6c",
                                           "0b7d3c1e-52a4-4f1e-9c3a-1d2e3f4a5b6d.mp4",
                                           "0b7d3c1e-52a4-4f1e-9c3a-1d2e3f4a5b6e.tmp"};
  for (const std::string& name : theirs) data.Write(name, picture);
  fs::create_directory(data.Path() / "0b7d3c1e-52a4-4f1e-9c3a-1d2e3f4a5b6f");
  // Includes the player's files and the folder, because all four names have four hyphens.
  const std::vector<fs::path> before = Downloads();
  Offer({{"hrImages", {server.Serve("/fast", {.body = picture}), server.Serve("/hangs", {.hangs = true})}}});
  StartAsKnownUser();
  Backend<IHttpClient>::Emplace<CurlHttpClient>();
  Plaudex::Initialize();
  // StartOnline can't be used here: the hanging answer keeps Plaudex from getting ready. One
  // finished file beside an open download is the state wanted.
  ASSERT_TRUE(app.WaitFor([this] { return app.Logged().Contains("Created file : "); }));
  std::vector<fs::path> strays = Downloads();
  std::erase_if(strays, [&before](const fs::path& file) { return std::ranges::count(before, file) > 0; });
  ASSERT_EQ(strays.size(), 1u);

  server.Serve("/hangs", {.body = picture});
  StartOnline();
  // A launch draws the names that the last one drew, so the stray's name may be taken again.
  EXPECT_EQ(app.Logged().Take("Deleted a download that nothing names: " + strays[0].filename().string()), 1);
  for (const std::string& name : theirs) EXPECT_EQ(ReadFile(data.Path() / name), picture) << name;
  EXPECT_TRUE(fs::is_directory(data.Path() / "0b7d3c1e-52a4-4f1e-9c3a-1d2e3f4a5b6f"));
  // The stray is gone, and the fast picture has been fetched anew along with the one that hung.
  EXPECT_EQ(Downloads().size(), before.size() + 2);
}

// What a kill leaves is what is on the disk: by the time a download's file is there, so is its note.
TEST_F(PromotionThreadsTest, ALaunchKilledOnceAFileIsWrittenLeavesItToTheNextOne) {
  Offer({{"hrImages", {server.Serve("/fast", {.body = picture}), server.Serve("/hangs", {.hangs = true})}}});
  StartAsKnownUser();
  Backend<IHttpClient>::Emplace<CurlHttpClient>();
  Plaudex::Initialize();
  ASSERT_TRUE(app.WaitFor([this] { return app.Logged().Contains("Created file : "); }));
  const TempFolder killed;
  // Copied while the download is still open and before Quit, so nothing that an orderly end would
  // write or tidy up gets into the copy.
  fs::copy(data.Path(), killed.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const std::vector<fs::path> written = Downloads();
  ASSERT_EQ(written.size(), 1u);

  app.Quit();
  // The next launch runs on the copy, as if the first had been killed at that moment.
  app.setup.info.dataFolder = killed.Path();
  server.Serve("/hangs", {.body = picture});
  StartOnline();
  EXPECT_EQ(app.Logged().Take("Deleted a download that nothing names: " + written[0].filename().string()), 1);
  size_t kept = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(killed.Path()))
    kept += std::ranges::count(file.path().filename().string(), '-') == 4 ? 1 : 0;
  // Both pictures of the table, the fast one having been fetched again after its stray was
  // deleted.
  EXPECT_EQ(kept, 2u);
}

// Four at once: whichever ends first makes room for the next.
TEST_F(PromotionThreadsTest, ASilentServerHoldsUpNoOtherPicture) {
  // Listed first, so it takes a place before the others begin and keeps it to the end.
  std::vector<std::string> urls = {server.Serve("/silent", {.hangs = true})};
  for (int each = 0; each < 8; ++each)
    urls.push_back(server.Serve(fmt::format("/{}", each), {.body = picture}));
  Offer({{"hrImages", urls}});
  StartAsKnownUser();
  Backend<IHttpClient>::Emplace<CurlHttpClient>();
  Plaudex::Initialize();
  ASSERT_TRUE(app.WaitFor([this] { return Downloads().size() == 8; }));
  // No timeout has been logged yet, so the eight pictures didn't have to wait for the silent
  // request to give up.
  EXPECT_FALSE(app.Logged().Contains("silent"));
  EXPECT_FALSE(Plaudex::Ready());
}

TEST_F(PromotionThreadsTest, AVideoIsDownloadedOnceAfterAFailureAndKept) {
  Offer({{"videoUrl", server.Serve("/video", {.body = video, .cutOff = true})},
         {"remoteVideoExtension", ".mp4"}});
  StartOnline();
  // The first round meets the cut answer and fails; the server is mended at its end, and the
  // second round succeeds. The two calls in a round share one request, which makes two in all.
  for (const bool succeeds : {false, true}) {
    const Task<Download> first = Plaudex::DownloadVideo(Pinned()).value();
    const Task<Download> second = Plaudex::DownloadVideo(Pinned()).value();
    ASSERT_TRUE(app.WaitFor([&] { return first.Done() && second.Done(); }));
    EXPECT_EQ(Plaudex::IsVideoAvailable(Pinned()), succeeds);
    server.Serve("/video", {.body = video});
  }
  EXPECT_EQ(Requests("/video"), 2);

  StartOnline();
  // The file outlives the relaunch, so there is no task to return.
  EXPECT_FALSE(Plaudex::DownloadVideo(Pinned()));
  EXPECT_THAT(Plaudex::GetVideoPath(Pinned()).value(), testing::EndsWith(".mp4"));
}

}  // namespace

}  // namespace morvane::sdk
