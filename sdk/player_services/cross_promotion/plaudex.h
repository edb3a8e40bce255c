#pragma once

#include <optional>
#include <string>

#include "engine/graphics/image.h"
#include "sdk/foundation/framework/module.h"
#include "sdk/player_services/cross_promotion/plaudex_config.h"
#include "sdk/player_services/cross_promotion/promo_downloads.h"

namespace morvane::sdk {

class PlaudexDebugger;

// A promotion's picture, which is empty when there is none to show.
struct PromoImage {
  Image image;
  // Whether it is the shipped fallback.
  bool isLocal = false;
};

// Promotes the publisher's other games. It is ready once the table's pictures have been downloaded, or have
// failed to be. `CrossPromoCard` shows them.
class Plaudex final : public Module<Plaudex, PlaudexConfig, PlaudexDebugger> {
 public:
  // The load hook, before the first scene.
  static void OnLoad();

  static bool CanShowCrossPromo();
  static std::optional<sdk::CrossPromoData>& CrossPromoData() { return Config().crossPromoData; }

  // Nothing when the table is empty. An id that it lacks gives a random promotion.
  static std::optional<CrossPromo> GetRandomPromo();
  static std::optional<CrossPromo> GetPinnedPromo();
  static std::optional<CrossPromo> GetMappedPromo(const std::string& map);

  // Whatever goes wrong with a downloaded picture gives the local one.
  static PromoImage LoadRandomImage(const CrossPromo& promo, Resolution resolution);
  static PromoImage LoadImage(const CrossPromo& promo, Resolution resolution, int index);
  static PromoImage LoadLocalImage(const CrossPromo& promo);

  static bool IsVideoAvailable(const CrossPromo& promo);
  // The paths of files that a player can open, or nothing after an error in the log.
  static std::optional<std::string> GetVideoPath(const CrossPromo& promo);
  static std::optional<std::string> GetLocalVideoPath(const CrossPromo& promo);

  // `PromoDownloads` describes these two.
  static std::optional<Task<Download>> DownloadVideo(const CrossPromo& promo);
  static Task<Download> DownloadFile(std::string url, Callback<const Download&> callback,
                                     std::string extension = {});

  static void SendImpression(const CrossPromo& promo);
  static void Click(const CrossPromo& promo);
  // Only iOS launches a promoted game directly.
  static void LaunchApp(const std::string& /*deeplinkID*/, const std::string& /*appID*/) {}

 private:
  void OnInitialize(ResultCallback callback) override;
  void SetUp();
  Routine DownloadImagesAndReport(std::vector<std::string> urls);
  void OnTimeout() { Fail(FailureReason::Timeout); }
  void StopTimeout();

  ResultCallback setResult;
  PromoDownloads downloads;
};

}  // namespace morvane::sdk
