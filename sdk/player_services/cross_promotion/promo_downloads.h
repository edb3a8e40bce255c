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
  // The address gave what the game does not keep: a picture too large, or one that it cannot show.
  bool refused = false;
};

// Copies the promotions' pictures and videos into the data folder, and remembers where they are. The table
// may come from outside, so it gets no say in which local files are read, written or deleted.
class PromoDownloads final : public Object {
 public:
  // A table may ask for anything: what a start downloads is bounded, and a later start goes on with the rest.
  static constexpr size_t kMaxPictures = 32;
  static constexpr size_t kMaxPictureBytes = size_t{4} << 20;
  static constexpr size_t kMaxVideoBytes = size_t{64} << 20;
  static constexpr size_t kMaxRunning = 4;

  // Takes up what earlier launches downloaded. At its first call it deletes each file that a download began
  // and no record names, as a launch that was killed leaves them; it touches no other file.
  void Load();
  // Saves the map and what the downloads remember beside it.
  void Save();
  // Points the table's addresses that the shipped cache has at the shipped files.
  void ImportLocalCache(CrossPromoData& table);
  // Deletes the pictures that the list no longer has, and fetches those that it has gained, a few at a time,
  // each on its own deadline. A picture is kept once its header shows that the game can show it. One that was
  // refused, for its size or its shape, is not fetched again while the list names it. Ends when each has come
  // or failed.
  Routine DownloadImages(std::vector<std::string> urls);
  // Nothing when there is no video or it is here already.
  std::optional<Task<Download>> DownloadVideo(const CrossPromo& promo);
  // The callback is called before the task is done.
  Task<Download> DownloadFile(std::string url, Callback<const Download&> callback, std::string extension);

  ModuleData data;

 private:
  void CleanUp(const std::vector<std::string>& urls);
  void DeleteStrays();
  Task<HttpResponse> Fetch(const std::string& url, size_t sizeLimit) const;
  // A picture is bounded as one, and kept only once its header has been read.
  Task<Download> Start(std::string url, Callback<const Download&> callback, std::string extension,
                       bool picture);
  Routine Transfer(std::string url, std::string extension, bool picture, Callback<const Download&> callback,
                   Promise<Download> promise);
  // Notes a file's name before anything is written to it; the task ends once the note is on the disk. Forgets
  // it when nothing was written.
  Task<std::monostate> Begin(const std::string& path);
  void Forget(const std::string& path);

  DownloadNotes notes;
  std::set<std::string> shippedUrls;
  std::map<std::string, Task<Download>> runningVideos;
  bool straysDeleted = false;
};

}  // namespace morvane::sdk
