#include "sdk/player_services/cross_promotion/promo_downloads.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <regex>

#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/workers.h"
#include "engine/io/shipped_files.h"
#include "engine/pixels/image_files.h"
#include "sdk/foundation/framework/managers/routine_manager.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/player_services/cross_promotion/plaudex_utility.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestExtension = 8;

// A download's name, as `NewFilePath` makes it, and what a write that died leaves of it.
const std::regex kDownloadName(
    "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}(\\.[A-Za-z0-9]{1,7})?(\\.tmp)?");

bool IsExtension(std::string_view text) {
  return text.starts_with('.') && text.size() > 1 && text.size() <= kLongestExtension &&
         std::ranges::all_of(text.substr(1), [](unsigned char letter) { return std::isalnum(letter); });
}

// A random GUID, of version 4.
std::string NewGuid() {
  const uint64_t high = Random::Bits();
  const uint64_t low = Random::Bits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                     0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

// A launch with the same seed draws the same names, so those of earlier files are passed over.
std::string NewFilePath(std::string_view extension) {
  if (!extension.empty() && !IsExtension(extension)) {
    Plaudex::Logger().WarnFormat("{:?} is not a file extension, and is left out.", extension);
    extension = {};
  }
  std::string path;
  std::error_code ignored;
  do {
    path = fmt::format("{0}/{1}{2}", AppInfo::Current().dataFolder.string(), NewGuid(), extension);
  } while (fs::exists(path, ignored));
  return path;
}

// A picture is kept only once it has been seen to be one, and no download takes the room of the saves.
void Keep(const std::string& path, const std::string& bytes, bool picture) {
  if (picture && !DecodeImage(bytes)) throw std::runtime_error("it is no picture that the game can show");
  if (!HasRoomFor(AppInfo::Current().dataFolder, bytes.size()))
    throw std::runtime_error("the disk has too little room left for it");
  WriteFileAtomically(path, bytes);
}

void DeleteDownload(const fs::path& path) {
  std::error_code ignored;
  if (fs::equivalent(path.parent_path(), AppInfo::Current().dataFolder, ignored)) Remove(path);
}

}  // namespace

void PromoDownloads::Load() {
  Migrations::Apply();
  data = ModuleData::Load();
  runningVideos.clear();
  if (!straysDeleted) DeleteStrays();
  straysDeleted = true;
}

// What a launch that was killed downloaded, and never recorded. Only once a run, before anything downloads.
void PromoDownloads::DeleteStrays() const {
  std::set<std::string> recorded;
  for (const DownloadMap* map : {&data.images, &data.videos}) {
    for (const auto& [url, path] : map->entries) recorded.insert(fs::path(path).filename().string());
  }
  std::error_code unlisted;
  for (const fs::directory_entry& entry : fs::directory_iterator(AppInfo::Current().dataFolder, unlisted)) {
    const std::string name = entry.path().filename().string();
    if (!std::regex_match(name, kDownloadName) || recorded.contains(name)) continue;
    if (Remove(entry.path())) Plaudex::Logger().Debug("Deleted a download that nothing names: " + name);
  }
}

void PromoDownloads::ImportLocalCache(CrossPromoData& table) {
  LocalCache cache = PlaudexUtility::LoadLocalCache();
  const auto rewrite = [&](std::string& url) {
    const std::string* file = cache.streamingAssets.Find(url);
    if (!file) return;
    url = ShippedFiles::Folder() + "/" + *file;
    shippedUrls.insert(url);
  };
  for (auto& [id, promo] : table.promos.entries) {
    for (auto* urls : {&promo.hrImages, &promo.mrImages, &promo.lrImages})
      std::ranges::for_each(*urls, rewrite);
    rewrite(promo.videoUrl);
  }
}

Routine PromoDownloads::DownloadImages(std::vector<std::string> urls) {
  CleanUp(urls);
  const size_t kept = data.images.entries.size();
  std::set<std::string> started;
  std::deque<Task<Download>> running;
  for (const std::string& url : urls) {
    if (url.empty()) {
      Plaudex::Logger().Warn("Image url shouldn't be null or empty.");
    } else if (data.images.Find(url)) {
      Plaudex::Logger().DebugFormat("Already downloaded, skipping... ({0})", url);
    } else if (started.contains(url)) {
      Plaudex::Logger().DebugFormat("Already downloading, skipping... ({0})", url);
    } else if (kept + started.size() >= kMaxPictures) {
      Plaudex::Logger().WarnFormat("Not downloading {0}: the table has more than {1} pictures.", url,
                                   kMaxPictures);
    } else {
      if (running.size() >= kMaxRunning) {
        co_await running.front();
        running.pop_front();
      }
      const auto record = [this, url](const Download& download) {
        if (!download.path.empty()) data.images.Set(url, download.path);
      };
      started.insert(url);
      running.push_back(Start(url, {this, record}, "", /*picture=*/true));
    }
  }
  for (const Task<Download>& download : running) co_await download;
}

// A table with an empty address is not trusted to be whole.
void PromoDownloads::CleanUp(const std::vector<std::string>& urls) {
  if (std::ranges::any_of(urls, &std::string::empty)) return;
  const auto unused = [&](const DownloadMap::Entry& entry) {
    return std::ranges::count(urls, entry.first) == 0;
  };
  for (const DownloadMap::Entry& entry : data.images.entries) {
    if (unused(entry)) DeleteDownload(entry.second);
  }
  std::erase_if(data.images.entries, unused);
}

std::optional<Task<Download>> PromoDownloads::DownloadVideo(const CrossPromo& promo) {
  const std::string& url = promo.videoUrl;
  if (IsBlankText(url)) {
    Plaudex::Logger().Error("No video promotion available for " + promo.title);
    return std::nullopt;
  }
  if (data.videos.Find(url)) return std::nullopt;
  if (runningVideos.contains(url) && !runningVideos[url].Done()) return runningVideos[url];

  const auto record = [this, url](const Download& download) {
    if (download.path.empty()) return;
    data.videos.Set(url, download.path);
    data.Save();
  };
  return runningVideos[url] = DownloadFile(url, {this, record}, promo.remoteVideoExtension);
}

Task<Download> PromoDownloads::DownloadFile(std::string url, Callback<const Download&> callback,
                                            std::string extension) {
  return Start(std::move(url), std::move(callback), std::move(extension), /*picture=*/false);
}

Task<Download> PromoDownloads::Start(std::string url, Callback<const Download&> callback,
                                     std::string extension, bool picture) {
  const Promise<Download> promise;
  RoutineExtensions::Start(
      Transfer(std::move(url), std::move(extension), picture, std::move(callback), promise));
  return promise.GetTask();
}

Task<HttpResponse> PromoDownloads::Fetch(const std::string& url, size_t sizeLimit) const {
  if (!shippedUrls.contains(url)) {
    return Http::Get({.url = url,
                      .headers = {{"referer", "http://" + AppInfo::Current().identifier}},
                      .sizeLimit = sizeLimit});
  }

  std::optional<std::string> bytes = ShippedFiles::Read(url);
  const Promise<HttpResponse> promise;
  promise.Set(bytes ? HttpResponse{.body = std::move(*bytes)}
                    : HttpResponse::Failed("There is no such file"));
  return promise.GetTask();
}

Routine PromoDownloads::Transfer(std::string url, std::string extension, bool picture,
                                 Callback<const Download&> callback, Promise<Download> promise) {
  Download download;
  try {
    HttpResponse response = co_await Fetch(url, picture ? kMaxPictureBytes : kMaxVideoBytes);
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    const std::string path = NewFilePath(extension);
    co_await Workers::Run([path, picture, bytes = std::move(response.body)] { Keep(path, bytes, picture); });
    Plaudex::Logger().Debug("Created file : " + path);
    download.path = path;
  } catch (const std::runtime_error& error) {
    download.error = error.what();
    Plaudex::Logger().WarnFormat("Couldn't download {0}: {1}", url, download.error);
  }
  Guarded(callback.Owner(), [&] { callback(download); });
  promise.Set(std::move(download));
}

}  // namespace morvane::sdk
