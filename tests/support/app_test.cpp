/*
 * Gives a headless app its own data and content folders, and turns leftover log errors into test
 * failures.
 */
#include "tests/support/app_test.h"

#include <utility>

#include "engine/scene/template.h"

namespace morvane {

AppTest::AppTest(AppSetup setup) : app(std::move(setup)) {
  if (app.setup.info.name.empty()) app.setup.info = {"Test", "com.example.test", "1.0"};
  app.setup.info.dataFolder = data.Path();
  app.setup.contentFolders.insert(app.setup.contentFolders.begin(), content.Path());
}

AppTest::~AppTest() {
  // Quitting comes first, so that errors logged on the way out are reported too.
  app.Quit();
  for (const LogEntry& error : app.Logged().Errors()) ADD_FAILURE() << "In the log: " << ToString(error);
}

Ref<SceneObject> AppTest::Spawn(std::string_view yaml, const Ref<SceneObject>& parent) {
  // The counter gives each spawned template its own file.
  const std::string name = "spawned_" + std::to_string(++spawnCount);
  WriteContent(name + ".yaml", yaml);
  return Template(name).Instantiate(parent);
}

}  // namespace morvane
