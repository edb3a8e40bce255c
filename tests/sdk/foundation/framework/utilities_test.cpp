/*
 * Feeds hand-built NTP replies to the clock sync, once over a real loopback socket and otherwise
 * through the simulated network, and then checks how an advertising id is fetched and kept. Each
 * clock test launches anew, waits for the sync to report, and compares DateTimeUtility with the
 * expected time or with the device's clock.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/io/system_io.h"
#include "sdk/foundation/framework/utilities/ad_id_utility.h"
#include "sdk/foundation/framework/utilities/date_time_utility.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::sdk {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// NTP counts seconds from 1900, so this is the Unix time of 2024-01-01, 1,704,067,200, plus
// 2,208,988,800.
constexpr std::uint32_t kYear2024 = 3'913'056'000;

Datagram Reply(std::uint32_t seconds, std::uint32_t fraction = 0, std::uint8_t mode = 4,
               std::uint8_t stratum = 2) {
  // The first byte packs version 3 (0x18) with the mode in its low three bits: 4 marks a server,
  // giving 0x1C, and 3 a client.
  Datagram reply = {static_cast<std::uint8_t>(0x18 | mode), stratum};
  // The transmit time stamp starts at byte 40. Its two fields of four bytes, highest byte first,
  // bring the reply to the full 48.
  reply.resize(40);
  for (const std::uint32_t field : {seconds, fraction}) {
    for (int shift = 24; shift >= 0; shift -= 8) reply.push_back(static_cast<std::uint8_t>(field >> shift));
  }
  return reply;
}

// A real socket on 127.0.0.1 that answers one datagram.
class LoopbackTimeServer {
 public:
  explicit LoopbackTimeServer(const Datagram& reply) {
    // The port is left at 0, so the system picks a free one and getsockname reads it back. The
    // thread starts only after that, with its own copy of the reply.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(udp.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(udp.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread = std::jthread([this, reply] { Serve(reply); });
  }

  // Wakes Serve if no request ever came; otherwise joining the thread would wait forever.
  ~LoopbackTimeServer() { shutdown(udp.Number(), SHUT_RDWR); }

  int port = 0;

 private:
  void Serve(const Datagram& reply) const {
    Datagram expected(48);
    expected[0] = 0x1B;
    // Larger than the 48 bytes expected, so a request that is too long shows up as a mismatch
    // instead of being cut to fit.
    Datagram request(64);
    sockaddr client{};
    socklen_t size = sizeof client;
    // A failed receive returns -1, which is raised to 0 here, because as a size it would turn into
    // a huge number.
    request.resize(
        std::max<ssize_t>(0, recvfrom(udp.Number(), request.data(), request.size(), 0, &client, &size)));
    EXPECT_EQ(request, expected);
    sendto(udp.Number(), reply.data(), reply.size(), 0, &client, size);
  }

  FileDescriptor udp{socket(AF_INET, SOCK_DGRAM, 0)};
  // Declared after the socket, so it is destroyed, and thereby joined, while the socket still
  // exists.
  std::jthread thread;
};

class ClockSyncTest : public SdkTest {
 protected:
  void Launch() {
    // Forgets the result of an earlier launch, so that waiting for outcome cannot end on an old
    // answer.
    outcome.reset();
    app.Launch();
    DateTimeUtility::SyncCompleted.Add([this](bool synced) { outcome = synced; });
  }

  bool SyncWith(Datagram reply) {
    io.network->udpServer = [reply](const UdpRequest&) { return reply; };
    Launch();
    app.RunUntil([this] { return outcome.has_value(); });
    return outcome.value();
  }

  std::optional<bool> outcome;
};

using ClockSyncThreads = ClockSyncTest;
using AdIdThreads = SdkTest;

TEST_F(ClockSyncThreads, TakesTheTimeOfARealServerAndThenIgnoresTheDeviceClock) {
  // The fraction counts in units of 1/2^32 second, so 0x80000000 is the half second expected at
  // the end.
  const LoopbackTimeServer server(Reply(kYear2024, 0x8000'0000));
  WriteConfig("ClockSyncConfig", fmt::format("host: 127.0.0.1\nport: {}", server.port));
  app.setup.backends.push_back(InstallSystemIo);
  app.setup.realThreads = true;
  Launch();
  // A quick server can answer while the game is still launching, before anyone listens.
  if (!DateTimeUtility::Synced()) EXPECT_EQ(DateTimeUtility::UtcNow(), Calendar::UtcNow());

  ASSERT_TRUE(app.WaitFor([this] { return outcome.has_value() || DateTimeUtility::Synced(); }));
  EXPECT_TRUE(DateTimeUtility::Synced());
  // Turning the device's date back to 1999 must have no effect, while the 90 seconds that pass
  // must still be added.
  app.Clock().SetUtcNow(DateTime::FromDate(1999, 1, 1));
  app.Clock().Advance(90s);
  EXPECT_EQ(DateTimeUtility::UtcNow(), DateTime::FromDate(2024, 1, 1) + 90s + 500ms);
}

TEST_F(ClockSyncTest, ASmallCountOfSecondsLiesAfterTheWrapOf2036) {
  // The 32-bit count runs out at 2036-02-07 06:28:16, so a count of 1 is read as one second after
  // that and not as 1900.
  ASSERT_TRUE(SyncWith(Reply(1)));
  EXPECT_EQ(DateTimeUtility::UtcNow().ToString(), "2036-02-07 06:28:17");
}

TEST_F(ClockSyncTest, AReplyThatCarriesNoTimeLeavesTheDeviceClock) {
  Datagram cutShort = Reply(kYear2024);
  cutShort.pop_back();
  // Each reply has one defect: 47 bytes instead of 48, a client's mode, stratum 0, or a zero time
  // stamp.
  const std::pair<Datagram, const char*> cases[] = {
      {cutShort, "too short"},
      {Reply(kYear2024, 0, 3), "not a server's"},
      {Reply(kYear2024, 0, 4, 0), "refused"},
      {Reply(0), "no time stamp"},
  };
  for (const auto& [reply, reason] : cases) {
    EXPECT_FALSE(SyncWith(reply)) << reason;
    EXPECT_EQ(DateTimeUtility::UtcNow(), Calendar::UtcNow());
    EXPECT_EQ(app.Logged().Take("Failed to get NTP time."), 1);
    EXPECT_EQ(app.Logged().Take(reason), 1);
  }
}

TEST_F(ClockSyncTest, TheLocalServerTellsTheDevicesTime) {
  app.Clock().Advance(250ms);
  Launch();
  app.RunFor(1);
  EXPECT_TRUE(DateTimeUtility::Synced());
  EXPECT_NEAR(ToSeconds(DateTimeUtility::UtcNow() - Calendar::UtcNow()), 0, 0.05);
}

TEST_F(AdIdThreads, AFailedFetchIsTriedAgainAndASuccessfulOneIsKept) {
  app.setup.realThreads = true;
  app.Launch();
  android.abilities.advertisingId = "abc";
  android.script.Next("getId", {.fails = true});

  std::vector<std::string> ids;
  for (std::size_t fetch = 1; fetch <= 3; ++fetch) {
    AdIdUtility::FetchAndDo([&](const std::string& id) { ids.push_back(id); });
    // In the first two rounds the callback has not run when FetchAndDo returns. In the third it
    // runs within the call, so the size already matches.
    EXPECT_EQ(ids.size() == fetch, fetch == 3) << "Only a kept id comes at once";
    ASSERT_TRUE(app.WaitFor([&] { return ids.size() == fetch; }));
  }
  // A failed fetch still calls back, with an empty id, and that result is not kept: the second
  // round asks the device again, the third does not.
  EXPECT_THAT(ids, ElementsAre("", "abc", "abc"));
  EXPECT_EQ(android.script.Calls("getId"), 2);
  EXPECT_EQ(app.Logged().Take("Error while fetching Ad ID") + app.Logged().Take("getId failed"), 2);
}

}  // namespace
}  // namespace morvane::sdk
