/*
 * Checks how opening a window and drawing share one context across two threads. OpenWhile opens
 * the window on the calling thread and runs the given work beside it. Work that needs the renderer
 * waits for the opening, and once OpenWhile is over the calling thread can draw again. If opening
 * fails, both sides get the same error.
 */
#include "engine/sdl/sdl_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sdl/sdl_device.h"

namespace morvane {
namespace {

constexpr glm::ivec2 kSize{8, 8};

// Has nothing but a background, so any pixel of the result tells which frame was drawn.
RenderFrame Filled(Pixel colour) {
  return {.size = kSize, .background = colour};
}

// The window opens on the test's thread while another draws.
TEST(SdlContextThreadsTest, WhatDrawsBesideTheOpeningWaitsForItAndThenHandsItBack) {
  const auto context = std::make_shared<SdlContext>(SdlContext::Display::None, kSize);
  SdlDevice device(context);
  Bitmap drawnBeside;
  context->OpenWhile("", [&] {
    device.Present(Filled({0, 255, 0, 255}));
    // Blue differs from the green presented just before, so a capture that returned the earlier
    // frame would be noticed.
    drawnBeside = device.Capture(Filled({0, 0, 255, 255}));
  });
  EXPECT_TRUE(context->HasPresented());
  EXPECT_EQ(drawnBeside.At(3, 3), (Pixel{0, 0, 255, 255}));
  // Drawn from the test's own thread, which shows that the renderer was handed back.
  EXPECT_EQ(device.Capture(Filled({255, 0, 0, 255})).At(3, 3), (Pixel{255, 0, 0, 255}));
}

TEST(SdlContextThreadsTest, AWindowThatCannotOpenFailsWhatWaitsForIt) {
  // Far too large for a window, which forces the opening to fail.
  const auto context = std::make_shared<SdlContext>(SdlContext::Display::None, glm::ivec2(100'000, 100'000));
  std::string failedBeside;
  try {
    context->OpenWhile("", [&] {
      try {
        context->Renderer();
      } catch (const std::runtime_error& error) {
        failedBeside = error.what();
        // Keeps the text and passes the error on, so the work itself also ends in failure.
        throw;
      }
    });
    // Reached only if nothing was thrown; otherwise the test would pass without checking anything.
    ADD_FAILURE() << "The window opened";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("Cannot open a window"));
    EXPECT_EQ(failedBeside, error.what());
  }
}

}  // namespace
}  // namespace morvane
