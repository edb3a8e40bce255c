#include "sdk/player_services/cross_promotion/promo_downloads.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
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

// A download's name, as `NewFilePath` makes it. The notes of begun downloads are in the preferences, where
// anyone may write: a name of any other form is none of the downloads'.
const std::regex kDownloadName(
    "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}(\\.[A-Za-z0-9]{1,7})?");

// What the game will not keep, whatever the server says at a later start.
class Refusal final : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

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

// A picture is kept only once its header shows one that the game can show, and no download takes the room of
// the saves. Reading the header alone keeps a start's memory as it is: decoding a large picture takes tens of
// megabytes. What has no such header at all may be the page that a network shows in place of every answer
// until one logs in, and is tried again later; a picture of the wrong shape, or coded in a way that the
// decoder does not read, is refused.
void Keep(const std::string& path, const std::string& bytes, bool picture) {
  if (picture) {
    constexpr char kNotShowable[] = "it is no picture that the game can show";
    const std::optional<ImageHeader> header = ReadImageHeader(bytes);
    if (!header) throw std::runtime_error(kNotShowable);
    if (!CanBeTexture(*header)) throw Refusal(kNotShowable);
  }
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
  if (!straysDeleted) {
    notes = DownloadNotes::Load();
    DeleteStrays();
  }
  straysDeleted = true;
}

void PromoDownloads::Save() {
  data.Save();
  for (const DownloadMap* map : {&data.images, &data.videos}) {
    for (const auto& [url, path] : map->entries) notes.begun.erase(fs::path(path).filename().string());
  }
  notes.Save();
}

// What a launch that was killed began to download, and never recorded: the file, or what a write that died
// left of it. Only once a run, before anything downloads.
void PromoDownloads::DeleteStrays() {
  std::set<std::string> recorded;
  for (const DownloadMap* map : {&data.images, &data.videos}) {
    for (const auto& [url, path] : map->entries) recorded.insert(fs::path(path).filename().string());
  }
  for (const std::string& name : notes.begun) {
    if (!std::regex_match(name, kDownloadName) || recorded.contains(name)) continue;
    for (const fs::path& path :
         {AppInfo::Current().dataFolder / name, AppInfo::Current().dataFolder / (name + ".tmp")}) {
      std::error_code ignored;
      if (fs::is_regular_file(fs::symlink_status(path, ignored)) && Remove(path))
        Plaudex::Logger().Debug("Deleted a download that nothing names: " + path.filename().string());
    }
  }
  notes.begun.clear();
  notes.Save();
}

Task<std::monostate> PromoDownloads::Begin(const std::string& path) {
  notes.begun.insert(fs::path(path).filename().string());
  notes.Save();
  return Preferences::Save();
}

void PromoDownloads::Forget(const std::string& path) {
  notes.begun.erase(fs::path(path).filename().string());
  notes.Save();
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
  std::erase_if(notes.refused.entries, [&urls](const DownloadMap::Entry& entry) {
    return std::ranges::count(urls, entry.first) == 0;
  });
  std::set<std::string> started;
  std::vector<Task<Download>> running;
  for (const std::string& url : urls) {
    if (url.empty()) {
      Plaudex::Logger().Warn("Image url shouldn't be null or empty.");
    } else if (data.images.Find(url)) {
      Plaudex::Logger().DebugFormat("Already downloaded, skipping... ({0})", url);
    } else if (started.contains(url)) {
      Plaudex::Logger().DebugFormat("Already downloading, skipping... ({0})", url);
    } else if (const std::string* reason = notes.refused.Find(url)) {
      Plaudex::Logger().DebugFormat("Not downloading {0} again: {1}.", url, *reason);
    } else if (started.size() >= kMaxPictures) {
      Plaudex::Logger().WarnFormat("Not downloading {0} in this start, which has begun {1} downloads.", url,
                                   kMaxPictures);
    } else {
      // Whichever ends first makes room: a slow server holds up its own download only.
      const auto hasRoom = [&running] {
        std::erase_if(running, &Task<Download>::Done);
        return running.size() < kMaxRunning;
      };
      if (!hasRoom()) co_await Until(hasRoom);
      const auto record = [this, url](const Download& download) {
        if (!download.path.empty()) data.images.Set(url, download.path);
        if (download.refused) notes.refused.Set(url, download.error);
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
    Save();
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

// The file's name is noted, and on the disk, before the file is written, so that a launch that is killed on
// the way leaves nothing that the next one does not know to be its own.
Routine PromoDownloads::Transfer(std::string url, std::string extension, bool picture,
                                 Callback<const Download&> callback, Promise<Download> promise) {
  Download download;
  const std::string path = NewFilePath(extension);
  const Task<std::monostate> noted = Begin(path);
  try {
    const size_t sizeLimit = picture ? kMaxPictureBytes : kMaxVideoBytes;
    // Nothing else reads this task, so its body is moved on, not copied: four of them at once are megabytes.
    const Task<HttpResponse> fetched = Fetch(url, sizeLimit);
    co_await Until([&fetched] { return fetched.Done(); });
    HttpResponse& response = fetched.Result();
    if (picture && response.error == HttpResponse::TooLarge(sizeLimit).error) throw Refusal(response.error);
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    co_await noted;
    co_await Workers::Run([path, picture, bytes = std::move(response.body)] { Keep(path, bytes, picture); });
    Plaudex::Logger().Debug("Created file : " + path);
    download.path = path;
  } catch (const std::runtime_error& error) {
    download.error = error.what();
    download.refused = dynamic_cast<const Refusal*>(&error) != nullptr;
    Plaudex::Logger().WarnFormat("Couldn't download {0}: {1}", url, download.error);
  }
  if (download.path.empty()) Forget(path);
  Guarded(callback.Owner(), [&] { callback(download); });
  promise.Set(std::move(download));
}

}  // namespace morvane::sdk
