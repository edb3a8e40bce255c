#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/io/http.h"
#include "sdk/player_services/cross_promotion/cross_promo.h"
#include "sdk/player_services/cross_promotion/module_data.h"

namespace morvane::sdk {

// How a download ended.
struct Download {
  // Of the new file. Empty when it failed, and there is then no file.
  std::string path;
  std::string error;
};

// Copies the promotions' pictures and videos into the data folder, and remembers where they are. The table
// may come from outside, so it gets no say in which local files are read, written or deleted.
class PromoDownloads final : public Object {
 public:
  // A table may ask for anything: what a launch downloads and keeps is bounded.
  static constexpr size_t kMaxPictures = 32;
  static constexpr size_t kMaxPictureBytes = size_t{4} << 20;
  static constexpr size_t kMaxVideoBytes = size_t{64} << 20;
  static constexpr size_t kMaxRunning = 4;

  // Takes up what earlier launches downloaded. At its first call it deletes each download that no record
  // names, as a launch that was killed leaves them.
  void Load();
  // Points the table's addresses that the shipped cache has at the shipped files.
  void ImportLocalCache(CrossPromoData& table);
  // Deletes the pictures that the list no longer has, and fetches those that it has gained, a few at a time.
  // A picture that cannot be decoded is not kept. Ends when each has come or failed.
  Routine DownloadImages(std::vector<std::string> urls);
  // Nothing when there is no video or it is here already.
  std::optional<Task<Download>> DownloadVideo(const CrossPromo& promo);
  // The callback is called before the task is done.
  Task<Download> DownloadFile(std::string url, Callback<const Download&> callback, std::string extension);

  ModuleData data;

 private:
  void CleanUp(const std::vector<std::string>& urls);
  void DeleteStrays() const;
  Task<HttpResponse> Fetch(const std::string& url, size_t sizeLimit) const;
  // A picture is bounded as one, and kept only once it has been decoded.
  Task<Download> Start(std::string url, Callback<const Download&> callback, std::string extension,
                       bool picture);
  Routine Transfer(std::string url, std::string extension, bool picture, Callback<const Download&> callback,
                   Promise<Download> promise);

  std::set<std::string> shippedUrls;
  std::map<std::string, Task<Download>> runningVideos;
  bool straysDeleted = false;
};

}  // namespace morvane::sdk
