#pragma once

#include "engine/graphics/drawing.h"
#include "engine/graphics/types.h"
#include "tests/support/app_test.h"

namespace morvane {

// Keeps the last frame that it was shown.
class RecordingDevice final : public RenderDevice {
 public:
  std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2) override {
    ++texturesMade;
    return std::make_unique<Pixels>(texturesLive);
  }
  Bitmap Capture(const RenderFrame&) override { return {}; }

  void Present(const RenderFrame& shown) override {
    frame = shown;
    ++frameCount;
  }

  const Bitmap& PixelsOf(Texture& texture) { return static_cast<Pixels*>(texture.Upload(*this))->bitmap; }

  RenderFrame frame;
  int frameCount = 0;
  int texturesMade = 0;
  std::shared_ptr<int> texturesLive = std::make_shared<int>(0);  // A texture may outlive its device.

 private:
  struct Pixels final : DeviceTexture {
    explicit Pixels(std::shared_ptr<int> live) : live(std::move(live)) { ++*this->live; }
    ~Pixels() override { --*live; }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    void Write(const Bitmap& pixels) override { bitmap = pixels; }
    Bitmap bitmap;
    std::shared_ptr<int> live;
  };
};

// A launched application with two white pictures: "box" is a unit square, and "room" fills the screen.
class GraphicsTest : public AppTest {
 protected:
  GraphicsTest() {
    WriteArt("box", {100, 100}, R"(<rect x="-50" y="-50" width="100" height="100" fill="#FFFFFF"/>)");
    WriteArt("room", {800, 1000}, R"(<rect x="-400" y="-500" width="800" height="1000" fill="#FFFFFF"/>)");
    RegisterGraphicsTypes(app.setup.types);
    app.Launch();
  }

  // A drawing with its pivot in the middle.
  void WriteArt(std::string_view name, glm::ivec2 size, std::string_view shapes) {
    WriteContent(fmt::format("art/{}.svg", name),
                 fmt::format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {0} {1}">{4}</svg>)", size.x,
                             size.y, -size.x / 2, -size.y / 2, shapes));
  }

  RecordingDevice& StartDrawing() {
    const auto device = std::make_shared<RecordingDevice>();
    Drawing::Start(device);
    return *device;
  }
};

}  // namespace morvane
