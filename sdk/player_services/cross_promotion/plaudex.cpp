/*
 * Starts the module, chooses promotions and reports impressions and clicks. `OnInitialize` keeps
 * the result callback and hands `SetUp` to `AfterNimbrel`; `SetUp` loads earlier downloads, points
 * the table at shipped files and starts fetching pictures. `DownloadImagesAndReport` reports
 * success once those downloads have ended, even if some of them failed. The choosing methods read
 * the table in the shared configuration and fall back on a random promotion when an id does not
 * help.
 */
#include "sdk/player_services/cross_promotion/plaudex.h"

#include "engine/core/random.h"
#include "engine/io/device.h"
#include "sdk/foundation/framework/managers/routine_manager.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/foundation/logging/log_extensions.h"
#include "sdk/player_services/after_nimbrel.h"
#include "sdk/player_services/cross_promotion/plaudex_debugger.h"

namespace morvane::sdk {
namespace {

// Gathers the addresses of all three resolutions. One that is listed twice is returned twice, and
// `PromoDownloads::DownloadImages` skips the repeat.
std::vector<std::string> ImageUrls(const CrossPromoData& table) {
  std::vector<std::string> all;
  for (const auto& [id, promo] : table.promos.entries) {
    for (const auto* urls : {&promo.hrImages, &promo.mrImages, &promo.lrImages})
      all.insert(all.end(), urls->begin(), urls->end());
  }
  return all;
}

// Null, after an error in the log, unless there is a promotion to choose.
CrossPromoData* TableToChooseFrom() {
  std::optional<CrossPromoData>& table = Plaudex::CrossPromoData();
  if (table && !table->promos.entries.empty()) return &*table;
  Plaudex::Logger().Error(table ? "PromoData is empty!" : "PromoData is null!");
  return nullptr;
}

std::optional<CrossPromo> RandomInstead(std::string_view reason) {
  Plaudex::Logger().WarnFormat("{0} Selecting random.", reason);
  return Plaudex::GetRandomPromo();
}

}  // namespace

void Plaudex::OnLoad() {
  InitializeDebugger();
  Nimbrel::RegisterConfig(FindConfig());
  AutoInitialize();
}

void Plaudex::OnInitialize(ResultCallback callback) {
  setResult = std::move(callback);
  AfterNimbrel<Plaudex>({this, &Plaudex::SetUp});
}

// A timeout does not stop this, and its success then replaces the failure.
void Plaudex::SetUp() {
  TimeoutManager::StartListeningForTimeout(TimeoutManager::kInitializationContext,
                                           {this, &Plaudex::OnTimeout});
  try {
    downloads.Load();
    // Thrown rather than reported on the spot, so that a missing table leaves by the same way as a
    // failed load: a log entry, the end of the timeout, then the failure.
    if (!CrossPromoData()) throw std::invalid_argument("PromoData is null!");
    // Changes addresses in the table itself, so it must come before `ImageUrls` collects them.
    // Addresses collected earlier would be fetched from the network although their files shipped
    // with the game.
    downloads.ImportLocalCache(*CrossPromoData());
    RoutineExtensions::Start(DownloadImagesAndReport(ImageUrls(*CrossPromoData())));
  } catch (const std::exception&) {
    LogExtensions::Log(std::current_exception(), "Exception occurred while initializing Plaudex");
    StopTimeout();
    Fail(FailureReason::Unknown);
  }
}

// The list is taken by value because the coroutine can outlive the temporary that `SetUp` passes.
Routine Plaudex::DownloadImagesAndReport(std::vector<std::string> urls) {
  co_await downloads.DownloadImages(std::move(urls));
  StopTimeout();
  // Arriving pictures were recorded in memory only. This stores their map, and takes the names of
  // recorded files out of the notes.
  downloads.Save();
  setResult(InitializationResult::Initialized);
}

void Plaudex::StopTimeout() {
  TimeoutManager::StopListeningForTimeout(TimeoutManager::kInitializationContext,
                                          {this, &Plaudex::OnTimeout});
}

bool Plaudex::CanShowCrossPromo() {
  // Unlike `TableToChooseFrom`, this check logs nothing of its own about a missing or empty table.
  return Ready() && CrossPromoData() && !CrossPromoData()->promos.entries.empty();
}

std::optional<CrossPromo> Plaudex::GetRandomPromo() {
  const auto* table = TableToChooseFrom();
  if (!table) return std::nullopt;
  const auto& promos = table->promos.entries;
  // The table has at least one entry here, so there is an index to draw. The caller gets a copy,
  // which stays valid if the table is replaced.
  return promos[Random::Range(0, static_cast<int>(promos.size()))].second;
}

std::optional<CrossPromo> Plaudex::GetPinnedPromo() {
  auto* table = TableToChooseFrom();
  if (!table) return std::nullopt;
  if (table->pinnedPromoId.empty()) return RandomInstead("PinnedPromoId is invalid!");
  if (const CrossPromo* promo = table->promos.Find(table->pinnedPromoId)) return *promo;
  return RandomInstead("No promotion data found for pinned promo id " + table->pinnedPromoId + ".");
}

std::optional<CrossPromo> Plaudex::GetMappedPromo(const std::string& map) {
  // Only a missing table is turned away here. An empty one finds no match below and goes on to
  // `RandomInstead`, where `GetRandomPromo` logs the error and gives nothing.
  if (!CrossPromoData()) {
    Logger().Error("PromoData is null!");
    return std::nullopt;
  }
  if (map.empty()) return RandomInstead("Invalid map.");
  if (const CrossPromo* promo = CrossPromoData()->promos.Find(map)) return *promo;
  return RandomInstead("No promotion data found for " + map + ".");
}

std::optional<Task<Download>> Plaudex::DownloadVideo(const CrossPromo& promo) {
  return Instance().downloads.DownloadVideo(promo);
}

Task<Download> Plaudex::DownloadFile(std::string url, Callback<const Download&> callback,
                                     std::string extension) {
  return Instance().downloads.DownloadFile(std::move(url), std::move(callback), std::move(extension));
}

void Plaudex::SendImpression(const CrossPromo& promo) {
  Logger().DebugFormat("Sending impression: {0}.", promo.impressionUrl);
  // The address is copied into the callback, since `promo` may be gone when the answer arrives.
  Http::Get(promo.impressionUrl).Then([url = promo.impressionUrl](const Task<HttpResponse>&) {
    Logger().Debug("Sent impression: " + url);
  });
}

void Plaudex::Click(const CrossPromo& promo) {
  Logger().DebugFormat("Clicked cross promo link: {0}.", promo.clickUrl);
  Device::OpenUrl(promo.clickUrl);
}

}  // namespace morvane::sdk
