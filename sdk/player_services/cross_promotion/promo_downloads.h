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
  // Takes up what earlier launches downloaded.
  void Load();
  // Points the table's addresses that the shipped cache has at the shipped files.
  void ImportLocalCache(CrossPromoData& table);
  // Deletes the pictures that the list no longer has, and fetches those that it has gained. Ends when each
  // has come or failed.
  Routine DownloadImages(std::vector<std::string> urls);
  // Nothing when there is no video or it is here already.
  std::optional<Task<Download>> DownloadVideo(const CrossPromo& promo);
  // The callback is called before the task is done.
  Task<Download> DownloadFile(std::string url, Callback<const Download&> callback, std::string extension);

  ModuleData data;

 private:
  void CleanUp(const std::vector<std::string>& urls);
  Task<HttpResponse> Fetch(const std::string& url) const;
  Routine Transfer(std::string url, std::string extension, Callback<const Download&> callback,
                   Promise<Download> promise);

  std::set<std::string> shippedUrls;
  std::map<std::string, Task<Download>> runningVideos;
};

}  // namespace morvane::sdk
