/*
 * Tests decoding PNG and JPEG bytes into bitmaps, and reading just their header to learn whether a
 * picture could become a texture. PNG input is made on the spot by saving a bitmap, and JPEG input
 * comes from the test data. The last test ties the two ways together: header and decoder must
 * agree about each kind of file.
 */
#include "engine/pixels/image_files.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace morvane {
namespace {

std::string PngOf(const Bitmap& bitmap) {
  const TempFolder folder;
  SavePng(bitmap, folder.Path() / "picture.png");
  // The bytes are read into a string of their own before the temporary folder is destroyed.
  return ReadFile(folder.Path() / "picture.png").value();
}

TEST(ImageFiles, DecodesPngAndJpeg) {
  Bitmap bitmap({3, 2}, {10, 20, 30, 255});
  // One differing pixel off the diagonal of a 3 by 2 picture would expose swapped axes or
  // channels.
  bitmap.At(2, 0) = {200, 100, 0, 255};
  EXPECT_EQ(DecodeImage(PngOf(bitmap)).value().pixels, bitmap.pixels);

  const Bitmap photo = DecodeImage(ReadFile(TestDataFolder() / "blue.jpg").value()).value();
  EXPECT_EQ(photo.size, glm::ivec2(16, 8));
  // JPEG loses some precision, hence the tolerance.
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
  // A PNG's signature takes 8 bytes, the first chunk's length and type 8 more, then width and
  // height 4 each: 24 bytes suffice, and 20 stop before the height.
  EXPECT_EQ(ReadImageHeader(png.substr(0, 24)).value().size, glm::uvec2(5000, 3));
  EXPECT_EQ(ReadImageHeader(jpeg).value().size, glm::uvec2(16, 8));
  for (const std::string& bytes :
       {png.substr(0, 20), png.substr(0, 10), jpeg.substr(0, 30), std::string("<html></html>")})
    EXPECT_FALSE(ReadImageHeader(bytes)) << bytes.size() << " bytes";
  EXPECT_TRUE(CanBeTexture({.size = {4096, 4096}}));
  EXPECT_FALSE(CanBeTexture({.size = {5000, 3}}));
}

// A header that the decoder would refuse says so, so that no picture is kept that cannot be shown.
TEST(ImageFiles, TheHeaderTellsWhatTheDecoderReads) {
  const std::string jpeg = ReadFile(TestDataFolder() / "blue.jpg").value();
  // The marker of a baseline frame. Its second byte names the coding, two length bytes follow, and
  // the byte at offset 4 is the sample precision.
  const size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  const auto changed = [](std::string bytes, size_t at, char byte) {
    bytes.at(at) = byte;
    return bytes;
  };
  std::string png = PngOf(Bitmap({3, 2}));
  const std::pair<std::string, std::string> cases[] = {
      {"baseline", jpeg},
      {"progressive", ReadFile(TestDataFolder() / "blue_progressive.jpg").value()},
      {"arithmetic", ReadFile(TestDataFolder() / "blue_arithmetic.jpg").value()},
      {"lossless", changed(jpeg, frame + 1, '\xC3')},
      {"hierarchical", changed(jpeg, frame + 1, '\xC5')},
      {"12-bit", changed(jpeg, frame + 4, 12)},
      {"png", png},
      {"png without its header chunk first", changed(png, 12, 'X')},
  };
  for (const auto& [name, bytes] : cases) {
    const std::optional<ImageHeader> header = ReadImageHeader(bytes);
    ASSERT_TRUE(header) << name;
    // The test does not fix which kinds are accepted, just that both answers match.
    EXPECT_EQ(CanBeTexture(*header), DecodeImage(bytes).has_value()) << name;
  }
}

}  // namespace
}  // namespace morvane
