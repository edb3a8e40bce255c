/*
 * Tests the real HTTP and UDP backend against servers on this machine, with real threads. The
 * loopback server plays the web side, and a plain socket plays the datagram peer. Because work is
 * finished on other threads, tests wait with WaitFor until a condition holds instead of advancing
 * a fixed number of frames.
 */
#include "engine/io/system_io.h"

#include <arpa/inet.h>

#include "engine/core/files.h"
#include "engine/io/http.h"
#include "engine/io/network.h"
#include "tests/loopback/loopback_server.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class SystemIoThreads : public AppTest {
 protected:
  SystemIoThreads() {
    // Threads and backend are part of the setup that Launch uses, so they are set first.
    app.setup.realThreads = true;
    app.setup.backends.emplace_back(InstallSystemIo);
    app.Launch();
  }

  template <class T>
  T Await(const Task<T>& task) {
    app.WaitFor([&] { return task.Done(); });
    return task.Result();
  }

  LoopbackServer server;
};

TEST_F(SystemIoThreads, FetchesWithHeadersThroughARedirect) {
  // The explicit length keeps the zero byte and what follows it, which a plain literal would cut
  // off.
  const std::string bytes("a\0b", 3);
  const std::string target = server.Serve("/picture", {.body = bytes, .contentType = "image/png"});
  const std::string url = server.Serve("/moved", {.status = 302, .headers = {{"Location", target}}});

  const HttpResponse response = Await(Http::Get({.url = url, .headers = {{"referer", "http://game"}}}));

  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, bytes);
  EXPECT_EQ(response.contentType, "image/png");
  // The first request is the one to the address that redirects.
  EXPECT_EQ(server.Requests().at(0).headers.at("referer"), "http://game");
}

TEST_F(SystemIoThreads, WhatGoesWrongIsTheResponsesError) {
  data.Write("secret", "hush");
  const std::string secret = "file://" + (data.Path() / "secret").string();
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = server.Url("/missing")}, "404"},
      {{.url = server.Serve("/large", {.body = std::string(5000, 'x')}), .sizeLimit = 4999},
       "larger than 4999"},
      {{.url = server.Serve("/busy", {.body = std::string(5000, 'x'), .status = 503}), .sizeLimit = 4999},
       "HTTP status 503"},
      {{.url = server.Serve("/hangs", {.hangs = true}), .timeLimit = 0.02f}, "timed out"},
      {{.url = server.Serve("/local", {.status = 302, .headers = {{"Location", secret}}})}, "protocol"},
      {{.url = server.Serve("/round", {.status = 302, .headers = {{"Location", "/round"}}})}, "redirects"},
  };
  for (const auto& [request, error] : cases) {
    const HttpResponse response = Await(Http::Get(request));
    EXPECT_THAT(response.error, testing::HasSubstr(error));
    // A failed response carries no part of the body, not even for an error status that came with
    // one.
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(SystemIoThreads, AHangingRequestHoldsUpNeitherOthersNorQuitting) {
  const Task<HttpResponse> hanging =
      Http::Get({.url = server.Serve("/hangs", {.hangs = true}), .timeLimit = 3600});
  // Makes sure the hanging request has reached the server before the quick one starts.
  ASSERT_TRUE(app.WaitFor([&] { return !server.Requests().empty(); }));

  EXPECT_EQ(Await(Http::Get(server.Serve("/quick", {"here"}))).body, "here");
  // With a time limit of an hour, a Quit that waited for the request would stall the test.
  app.Quit();
  EXPECT_FALSE(hanging.Done());
}

TEST_F(SystemIoThreads, ExchangesADatagramOrTimesOut) {
  const FileDescriptor peer(socket(AF_INET, SOCK_DGRAM, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(peer.Number(), generic, size), 0);
  // The address was bound with port 0, so the system chose one, and this reads it back.
  ASSERT_EQ(getsockname(peer.Number(), generic, &size), 0);
  // The port must be taken now, because recvfrom below overwrites the address with the sender's.
  UdpRequest request{Await(Network::LookUp("localhost")).at(0), ntohs(address.sin_port), {41}};

  const Task<Datagram> answer = Network::Exchange(request);
  std::uint8_t byte = 0;
  ASSERT_TRUE(
      app.WaitFor([&] { return recvfrom(peer.Number(), &byte, 1, MSG_DONTWAIT, generic, &size) == 1; }));
  // Sending back 42 for 41 shows that the answer came from the peer and is not an echo.
  ++byte;
  sendto(peer.Number(), &byte, 1, 0, generic, size);
  EXPECT_THAT(Await(answer), ElementsAre(42));

  request.timeLimit = 0;
  EXPECT_THROW(Await(Network::Exchange(request)), NetworkError);
}

}  // namespace
}  // namespace morvane
