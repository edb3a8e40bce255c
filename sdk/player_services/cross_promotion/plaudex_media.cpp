// Finds a promotion's picture and video among the downloads, or else in the shipped content.

#include <filesystem>

#include "engine/content/content_library.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/pixels/image_files.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk {
namespace {

// Lets `LoadImage` log its reason and leave in one statement, with the shipped picture as the
// result.
PromoImage LocalInstead(const CrossPromo& promo, std::string_view reason) {
  Plaudex::Logger().WarnFormat("{0} Local image will be used instead.", reason);
  return Plaudex::LoadLocalImage(promo);
}

// Needs a list that is not empty, as an empty one has no index to give. Both callers have returned
// by then if it is.
int RandomIndex(const std::vector<std::string>& urls) {
  return Random::Range(0, static_cast<int>(urls.size()));
}

// The returned `std::nullopt` converts to the callers' optional path.
std::nullopt_t NoVideo(std::string_view reason) {
  Plaudex::Logger().Error(reason);
  return std::nullopt;
}

}  // namespace

PromoImage Plaudex::LoadRandomImage(const CrossPromo& promo, Resolution resolution) {
  const std::vector<std::string>& urls = promo.Images(resolution);
  if (urls.empty()) return LocalInstead(promo, "imageUrls is empty for " + EnumName(resolution) + ".");
  return LoadImage(promo, resolution, RandomIndex(urls));
}

PromoImage Plaudex::LoadImage(const CrossPromo& promo, Resolution resolution, int index) {
  const std::vector<std::string>& urls = promo.Images(resolution);
  if (urls.empty()) return LocalInstead(promo, "imageUrls is empty!");
  // With three addresses, 0 to 2 are used as given, while -1 or 3 is replaced by a random index.
  // `std::ssize` is signed, so no negative index is turned into a huge unsigned one.
  if (index < 0 || index >= std::ssize(urls)) {
    Logger().WarnFormat("imageUrls has less elements than {0}. Random index will be used instead.", index);
    index = RandomIndex(urls);
  }
  if (urls[index].empty())
    return LocalInstead(promo, fmt::format("imageUrl is invalid for index {0}.", index));

  // The key is the address as the table holds it now, which for a shipped picture is the path that
  // `ImportLocalCache` put there. The downloads recorded it under the same text. A picture that
  // has not arrived, or that failed, has no entry.
  const std::string* path = Instance().downloads.data.images.Find(urls[index]);
  if (!path || IsBlankText(*path)) return LocalInstead(promo, "imagePath is invalid.");
  const DataFileRead file = ReadDataFile(*path, PromoDownloads::kMaxPictureBytes);
  // A fault is reported before the bytes are looked at, so that missing bytes without a fault can
  // be reported as a missing file.
  if (!file.fault.empty()) return LocalInstead(promo, fmt::format("File on \"{0}\" {1}.", *path, file.fault));
  const std::optional<std::string>& bytes = file.bytes;
  if (!bytes) return LocalInstead(promo, fmt::format("File on \"{0}\" doesn't exist.", *path));
  // The download checked the header alone, so damaged pixel data may first show itself here.
  std::optional<Bitmap> pixels = DecodeImage(*bytes);
  if (!pixels) return LocalInstead(promo, "File is invalid.");
  return {.image = Image::FromTexture(MakeTexture(std::move(*pixels)))};
}

// `isLocal` is what keeps `CrossPromoImageView::Unload` from clearing this picture. Without a path
// the result is empty, which the view's `LoadImage` answers with false.
PromoImage Plaudex::LoadLocalImage(const CrossPromo& promo) {
  if (!promo.localImagePath.empty()) return {.image = Image::Load(promo.localImagePath), .isLocal = true};
  Logger().Error("localImagePath is invalid");
  return {};
}

// Looks at the map and not at the disk. If the file has been deleted during the run, this still
// says yes, and `GetVideoPath` then gives nothing.
bool Plaudex::IsVideoAvailable(const CrossPromo& promo) {
  return !IsBlankText(promo.videoUrl) && Instance().downloads.data.videos.Find(promo.videoUrl);
}

std::optional<std::string> Plaudex::GetVideoPath(const CrossPromo& promo) {
  if (IsBlankText(promo.videoUrl)) return NoVideo("No video promotion available for " + promo.title);
  const std::string* path = Instance().downloads.data.videos.Find(promo.videoUrl);
  if (!path) return NoVideo("Video path for " + promo.title + " is invalid.");
  if (IsBlankText(*path)) return NoVideo("Video path for " + promo.title + " is invalid");
  std::error_code ignored;
  // A failure to examine the path also counts as a file that doesn't exist.
  if (!std::filesystem::exists(*path, ignored))
    return NoVideo("Video file for " + promo.title + " doesn't exist");
  return *path;
}

std::optional<std::string> Plaudex::GetLocalVideoPath(const CrossPromo& promo) {
  // A blank path is not looked up at all, and ends in the same error as one that the content
  // lacks.
  const auto file =
      IsBlankText(promo.localVideoPath) ? std::nullopt : ContentLibrary::Current().Find(promo.localVideoPath);
  if (!file) return NoVideo("No local video promotion available for " + promo.title);
  return file->string();
}

}  // namespace morvane::sdk
