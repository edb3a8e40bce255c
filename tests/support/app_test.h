#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/headless_application.h"
#include "engine/scene/scene_object.h"
#include "tests/support/temp_folder.h"

namespace morvane {

// A headless application on a data folder of its own. A test adjusts `app.setup`, then calls `app.Launch()`.
// An error in the log fails the test, unless the test has claimed it with `app.Logged().Take`.
class AppTest : public testing::Test {
 protected:
  explicit AppTest(AppSetup setup = {});
  ~AppTest() override;

  // Adds a content file for this test, or hides the shipped one: "Config/LoggerConfig.yaml".
  void WriteContent(const std::string& file, std::string_view text) const { content.Write(file, text); }

  // Instantiates the template that the YAML describes.
  Ref<SceneObject> Spawn(std::string_view yaml, const Ref<SceneObject>& parent = nullptr);

  TempFolder data;
  TempFolder content;
  HeadlessApplication app;

 private:
  int spawnCount = 0;
};

}  // namespace morvane
