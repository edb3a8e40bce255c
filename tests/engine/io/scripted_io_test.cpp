/*
 * Tests the rules that the HTTP, network, device and shipped-file functions apply, using a
 * scripted backend in place of a real client. A test scripts answers or device state, calls the
 * public functions, awaits their tasks by running the app, and inspects what the backend recorded.
 * That record tells a request refused beforehand from one that was sent and failed.
 */
#include "engine/io/scripted_io.h"

#include "engine/content/fields.h"
#include "engine/io/locale.h"
#include "engine/io/shipped_files.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class IoTest : public AppTest {
 protected:
  IoTest() {
    // The backend has to be in the setup before Launch.
    app.setup.backends.push_back(io.Installer());
    app.Launch();
  }

  template <class T>
  T Await(const Task<T>& task) {
    app.RunUntil([&] { return task.Done(); });
    return task.Result();
  }

  ScriptedIo io;
};

TEST_F(IoTest, UnsafeRequestsNeverReachTheClient) {
  io.http->Serve("", "anything");
  const HttpRequest requests[] = {
      {.url = "file:///etc/passwd"},
      {.url = "/etc/passwd"},
      {.url = "ftp://host/file"},
      {.url = "http:file"},
      {.url = ""},
      {.url = "http://host/\r\nGET /other"},
      {.url = "http://host/", .headers = {{"referer", "a\r\nCookie: b"}}},
  };
  for (const HttpRequest& request : requests)
    EXPECT_FALSE(Await(Http::Get(request)).Succeeded()) << request.url;
  EXPECT_TRUE(io.http->requests.empty());
  // The same script answers an ordinary address, with its scheme in capitals, so the failures
  // above come from the requests themselves.
  EXPECT_EQ(Await(Http::Get("HTTPS://host/")).body, "anything");
}

TEST_F(IoTest, ScriptedAnswersKeepTheirDelayAndTheRequestsLimits) {
  io.http->Serve("/slow", "at last", 5);
  const Task<HttpResponse> patient = Http::Get("https://host/slow");
  const Task<HttpResponse> hasty = Http::Get({.url = "https://host/slow", .timeLimit = 1});

  app.RunFor(4.9);
  EXPECT_FALSE(patient.Done());
  // Its limit of 1 s passed long before 4.9 s, so the result can be read without waiting.
  EXPECT_EQ(hasty.Result().error, HttpResponse::TimedOut().error);
  EXPECT_EQ(Await(patient).body, "at last");
  // The answer has 7 bytes, over the limit of 3.
  EXPECT_FALSE(Await(Http::Get({.url = "https://host/slow", .sizeLimit = 3})).Succeeded());
  EXPECT_FALSE(Await(Http::Get("https://host/unscripted")).Succeeded());
}

TEST_F(IoTest, TheModeOverridesTheDeviceAndOfflineSendsNothing) {
  io.http->Serve("", "anything");
  io.network->udpServer = [](const UdpRequest& request) { return request.datagram; };
  io.network->reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);

  Network::SetMode(NetworkMode::Online);
  // The forced mode wins although the device still says it cannot be reached, and the lookup and
  // the echoed datagram then work.
  EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_THAT(Await(Network::Exchange({.address = Await(Network::LookUp("host"))[0], .datagram = {7}})),
              ElementsAre(7));

  io.network->reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  Network::SetMode(NetworkMode::Offline);
  EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
  // Offline, lookups and datagrams throw, while an HTTP request ends in a response that has not
  // succeeded.
  EXPECT_THROW(Await(Network::LookUp("host")), NetworkError);
  EXPECT_THROW(Await(Network::Exchange({})), NetworkError);
  EXPECT_FALSE(Await(Http::Get("https://host/")).Succeeded());
  EXPECT_TRUE(io.http->requests.empty());
}

TEST_F(IoTest, OpensOnlyWebMailAndStoreAddresses) {
  for (const char* url :
       {"file:///etc/passwd", "/etc/passwd", "FILE:x", "--help", "javascript:x", " https://host",
        "https://host/a\nb", "https://host/page", "market://details?id=a"}) {
    Device::OpenUrl(url);
  }
  EXPECT_THAT(io.device->openedUrls, ElementsAre("https://host/page", "market://details?id=a"));
}

TEST_F(IoTest, TheSystemLanguageIsTheLocaleNamesCode) {
  // The code is what stands before the region, the encoding or the next language in a list. The C
  // locale names no language and gives English.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"de:en", "de"}, {"C.UTF-8", "en"}, {"", "en"}};
  for (const auto& [name, code] : cases) {
    io.device->localeName = name;
    EXPECT_EQ(Device::SystemLanguage(), code);
  }
  EXPECT_EQ(FromJson<Locale>("\"de\"").nativeName, "Deutsch");
  // A language code that is not known is an error, not a fallback.
  EXPECT_ANY_THROW(FromJson<Locale>("\"xx\""));
}

TEST_F(IoTest, ShippedPathsCannotLeadOutside) {
  WriteContent("Languages/xx.txt", "a = b");
  data.Write("secret", "hush");

  EXPECT_EQ(ShippedFiles::Read(ShippedFiles::Folder() + "/Languages/xx.txt"), "a = b");
  const std::string secret = data.Path() / "secret";
  // A relative path that climbs out of the content folder to the secret. The file does exist, so
  // finding nothing there means the path was refused.
  const std::string climb = std::filesystem::relative(secret, content.Path());
  for (const std::string& path :
       {secret, climb, ShippedFiles::Folder() + "/" + secret, ShippedFiles::Folder() + "/" + climb}) {
    EXPECT_EQ(ShippedFiles::Read(path), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace morvane
