/*
 * Measures how much peak memory a game launch gains by downloading the promotions' pictures.
 * PromoPeakExtraMebibytes paints one large JPEG, serves it over loopback from threads of its own
 * process, and runs two launches in separate processes, one whose remote table names no pictures
 * and one whose table names 32. Each launch saves its peak to a figures file, which is how the
 * number gets back to the parent. The server must be up before the table is written, since its
 * port is part of every address. If either figure is absent, the result is NaN.
 */
#include "tools/playtest/bench_promo.h"

#include <SDL_image.h>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/io/network.h"
#include "engine/scene/headless_application.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "tools/player/player.h"
#include "tools/playtest/bench_drawn.h"
#include "tools/playtest/loopback_web.h"
#include "tools/playtest/processes.h"

namespace morvane::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 32;
constexpr int kSide = 4096;
constexpr int kPromos = 8;
constexpr int kQuality = 90;

// Shades with some grain, which a JPEG keeps in about a megabyte, as a photograph of that size would be.
std::string LargeJpeg() {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  uint32_t grain = 1;
  for (int y = 0; y < kSide; ++y) {
    // Rows are found through the pitch, because SDL may pad a row beyond its 3 * 4096 bytes.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < kSide; ++x) {
      // A linear congruential generator, wrapping modulo 2^32. The fixed seed gives the same
      // picture on every run.
      grain = grain * 1664525 + 1013904223;
      const int noise = static_cast<int>(grain >> 29);
      // The top three bits make a noise of 0 to 7. At the right edge 4095 / 16 + 7 is 262, which
      // the cast wraps to 6.
      row[3 * x] = static_cast<uint8_t>(x / 16 + noise);
      row[3 * x + 1] = static_cast<uint8_t>(y / 16);
      row[3 * x + 2] = static_cast<uint8_t>((x + y) / 32);
    }
  }
  const TempFolder folder;
  const fs::path file = folder.Path() / "large.jpg";
  if (IMG_SaveJPG(surface.get(), file.c_str(), kQuality) != 0) throw std::runtime_error(SDL_GetError());
  return ReadFile(file).value();
}

// Answers every request with the same picture, each connection on a thread of its own, until it goes.
class PictureServer {
 public:
  explicit PictureServer(std::string picture)
      : picture(std::move(picture)), listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the kernel pick a free port, and getsockname then writes the real number back
    // into the address. The chain of conditions stops at the first call that fails, so errno still
    // belongs to that call when the exception is built.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (!listening || bind(listening.Number(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listening.Number(), SOMAXCONN) != 0 ||
        getsockname(listening.Number(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::system_error(errno, std::generic_category(), "Cannot serve the pictures");
    port = ntohs(address.sin_port);
    // Started last, when the socket listens and the port is known, since the thread uses this
    // object straight away.
    thread = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
  }

  std::string Url(int number) const { return fmt::format("http://127.0.0.1:{}/picture/{}", port, number); }
  size_t Bytes() const { return picture.size(); }

 private:
  void Accept(const std::stop_token& stop) const {
    constexpr int kPollMilliseconds = 100;
    // Finished threads stay here until Accept returns. Destroying the vector then joins them, so
    // no Answer outlives the picture that it sends.
    std::vector<std::jthread> answering;
    while (!stop.stop_requested()) {
      pollfd waiting{.fd = listening.Number(), .events = POLLIN, .revents = 0};
      // The timeout lets the loop look at the stop token about every 100 ms. A plain blocking
      // accept would hold up the destructor until another client came.
      if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
      FileDescriptor connection(accept4(listening.Number(), nullptr, nullptr, SOCK_CLOEXEC));
      if (connection)
        answering.emplace_back([this, connection = std::move(connection)] { Answer(connection); });
    }
  }

  void Answer(const FileDescriptor& connection) const {
    constexpr size_t kLongestRequest = 64 * 1024;
    std::string request;
    std::array<char, 4096> buffer{};
    // The blank line that ends a request may arrive split over two reads, so the whole text so far
    // is searched, not just the latest piece.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kLongestRequest) {
      const ssize_t got = recv(connection.Number(), buffer.data(), buffer.size(), 0);
      if (got <= 0) return;
      request.append(buffer.data(), static_cast<size_t>(got));
    }
    const std::string reply =
        fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
            picture.size()) +
        picture;
    // One send may take only part of the reply, so the loop carries on from what has gone.
    // MSG_NOSIGNAL makes a client that hung up an error return instead of a SIGPIPE, which would
    // by default end the process.
    for (size_t sent = 0; sent < reply.size();) {
      const ssize_t wrote = send(connection.Number(), reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) return;
      sent += static_cast<size_t>(wrote);
    }
  }

  std::string picture;
  FileDescriptor listening;
  int port = 0;
  // Declared last so that it is destroyed first: its destructor requests the stop and joins while
  // the picture and the socket still exist.
  std::jthread thread;
};

// Promotions of four pictures each, with the server's addresses or none.
std::string RemoteTable(const PictureServer& server, int pictures) {
  std::string promos;
  for (int promo = 0; promo < kPromos; ++promo) {
    std::string urls;
    // Numbers run on across the promotions, so no two share an address: promotion 3 has pictures 3
    // * 32 / 8 = 12 up to, not including, 16. With `pictures` at 0 every list stays empty but the
    // promotions are still there, so both launches get the same number of them.
    for (int picture = promo * kPictures / kPromos; picture < (promo + 1) * kPictures / kPromos; ++picture) {
      if (picture < pictures) urls += fmt::format("{}\"{}\"", urls.empty() ? "" : ",", server.Url(picture));
    }
    promos += fmt::format(
        R"({}"promo{}":{{"title":"Promotion {}","localImagePath":"promos/rewindle","hrImages":[{}]}})",
        promo ? "," : "", promo, promo, urls);
  }
  return fmt::format(R"({{"crossPromoData":{{"PinnedPromoId":"promo0","Promos":{{{}}}}}}})", promos);
}

// Counts the names directly in the folder that have exactly four hyphens, as the text form of a
// UUID has. The remote_config.json that MeasureFirstLaunch writes there has none and so is not
// counted.
int DownloadsIn(const fs::path& folder) {
  int count = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(folder))
    count += std::ranges::count(file.path().filename().string(), '-') == 4 ? 1 : 0;
  return count;
}

void MeasureFirstLaunch(const AppSetup& base, const PictureServer& server, int pictures,
                        const fs::path& file) {
  const TempFolder data;
  // Written before the launch, so that the table is already in the data folder when the game
  // starts.
  data.Write("remote_config.json", RemoteTable(server, pictures));
  AppSetup setup = base;
  setup.info.dataFolder = data.Path();
  const auto web = std::make_shared<LoopbackWeb>();
  setup.backends.emplace_back([web] {
    Network::SetMode(NetworkMode::Online);
    Backend<IHttpClient>::Install(web);
  });
  HeadlessApplication app(std::move(setup));
  Player player(app);
  app.Launch();
  player.ReachLevel();
  if (!app.WaitFor(sdk::Plaudex::CanShowCrossPromo)) throw std::runtime_error("the promotions never started");
  const int kept = DownloadsIn(data.Path());
  // A peak taken with some pictures missing would understate the cost, so such a launch fails
  // instead of saving its figure.
  if (kept != pictures) throw std::runtime_error(fmt::format("{} pictures of {} were kept", kept, pictures));
  SaveFigures({{"peak_mib", PeakMebibytes()}}, file);
  app.Quit();
}

}  // namespace

double PromoPeakExtraMebibytes(const AppSetup& base) {
  const TempFolder folder;
  const PictureServer server(LargeJpeg());
  // The order matters below: found[0] is the launch without pictures and found[1] the one with
  // them.
  const std::array counts = {0, kPictures};
  std::array<Figures, counts.size()> found;
  RunInProcesses(
      counts.size(), 1,
      [&](int which) {
        try {
          MeasureFirstLaunch(base, server, counts.at(which),
                             folder.Path() / fmt::format("{}.figures", which));
          return true;
        } catch (const std::exception& error) {
          fmt::print(stderr, "bench: a launch that downloads {} pictures: {}\n", counts.at(which),
                     error.what());
          return false;
        }
      },
      [&](int which, ProcessEnd /*end*/) {
        found.at(which) = LoadFigures(folder.Path() / fmt::format("{}.figures", which));
      });
  // NaN cannot pass for a measurement, as 0 could, and every ordered comparison with it is false.
  if (!found[0].contains("peak_mib") || !found[1].contains("peak_mib"))
    return std::numeric_limits<double>::quiet_NaN();
  fmt::print(stderr,
             "bench: a first launch peaks at {:.1f} MiB, and at {:.1f} MiB when it downloads {} JPEGs of "
             "{}x{}, {} KB each\n",
             found[0]["peak_mib"], found[1]["peak_mib"], kPictures, kSide, kSide, server.Bytes() / 1000);
  return found[1]["peak_mib"] - found[0]["peak_mib"];
}

}  // namespace morvane::playtest
