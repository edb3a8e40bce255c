#include "engine/pixels/image_files.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace morvane {
namespace {

std::string PngOf(const Bitmap& bitmap) {
  const TempFolder folder;
  SavePng(bitmap, folder.Path() / "picture.png");
  return ReadFile(folder.Path() / "picture.png").value();
}

TEST(ImageFiles, DecodesPngAndJpeg) {
  Bitmap bitmap({3, 2}, {10, 20, 30, 255});
  bitmap.At(2, 0) = {200, 100, 0, 255};
  EXPECT_EQ(DecodeImage(PngOf(bitmap)).value().pixels, bitmap.pixels);

  const Bitmap photo = DecodeImage(ReadFile(TestDataFolder() / "blue.jpg").value()).value();
  EXPECT_EQ(photo.size, glm::ivec2(16, 8));
  EXPECT_NEAR(photo.At(15, 7).b, 0xC0, 6);
}

TEST(ImageFiles, RefusesWhatIsDamagedTooLargeOrOfAnotherKind) {
  const std::string png = PngOf(Bitmap({64, 64}));
  const std::string jpeg = ReadFile(TestDataFolder() / "blue.jpg").value();
  for (const std::string& bytes : {std::string(), png.substr(0, 50), jpeg.substr(0, 30),
                                   PngOf(Bitmap({5000, 1})), std::string(R"(<svg width="4" height="4"/>)")}) {
    EXPECT_FALSE(DecodeImage(bytes)) << bytes.size() << " bytes";
  }
}

// What a download is judged by, before anything is decoded.
TEST(ImageFiles, ReadsTheSizeFromTheHeaderAlone) {
  const std::string png = PngOf(Bitmap({5000, 3}));
  const std::string jpeg = ReadFile(TestDataFolder() / "blue.jpg").value();
  EXPECT_EQ(ImageHeaderSize(png.substr(0, 24)), glm::uvec2(5000, 3));
  EXPECT_EQ(ImageHeaderSize(jpeg), glm::uvec2(16, 8));
  for (const std::string& bytes : {png.substr(0, 20), jpeg.substr(0, 30), std::string("<html></html>")})
    EXPECT_FALSE(ImageHeaderSize(bytes)) << bytes.size() << " bytes";
  EXPECT_TRUE(FitsTexture({4096, 4096}));
  EXPECT_FALSE(FitsTexture({5000, 3}));
}

}  // namespace
}  // namespace morvane
