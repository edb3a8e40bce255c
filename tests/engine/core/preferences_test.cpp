#include "engine/core/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public AppTest {
 protected:
  std::string OnDisk(const std::string& file = "preferences.json") const {
    return ReadFile(data.Path() / file).value_or("");
  }

  void SaveLevel(int level) {
    app.Launch();
    Preferences::SetInt("Level", level);
    app.Quit();
  }
};

TEST_F(PreferencesTest, ValuesSurviveARelaunch) {
  app.Launch();
  Preferences::SetInt("int", -2'147'483'647);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetString("text", "Größe \"1\"\n");
  Preferences::SetInt("deleted", 1);
  Preferences::Delete("deleted");

  app.Launch();

  EXPECT_EQ(Preferences::GetInt("int"), -2'147'483'647);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetString("text"), "Größe \"1\"\n");
  EXPECT_EQ(Preferences::GetInt("text", 9), 9);
  EXPECT_FALSE(Preferences::Has("deleted"));
}

TEST_F(PreferencesTest, WritesWithinASecondEvenWhileChangesKeepComing) {
  app.Launch();
  for (int frame = 0; frame < 60; ++frame) {
    Preferences::SetInt("frame", frame);
    app.Step();
  }
  EXPECT_THAT(OnDisk(), HasSubstr("frame"));

  Preferences::SetInt("paused", 1);
  EXPECT_THAT(OnDisk(), Not(HasSubstr("paused")));
  app.SetPaused(true);
  EXPECT_THAT(OnDisk(), HasSubstr("\"paused\": 1"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
  SaveLevel(7);
  for (const std::string garbage : {"", "{\"Level\": 3", "[1]", "{\"Level\": {}}", "\xff\xfe"}) {
    data.Write("preferences.json", garbage);
    app.Launch();
    EXPECT_EQ(Preferences::GetInt("Level"), 7) << garbage;
    EXPECT_EQ(OnDisk("preferences.json.damaged"), garbage);
    EXPECT_EQ(app.Logged().Take("Using the last good copy"), 1);
    app.Quit();
  }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  SaveLevel(7);
  std::filesystem::create_directory(data.Path() / "preferences.json.tmp");

  SaveLevel(8);

  EXPECT_EQ(app.Logged().Take("The preferences were not saved"), 1);
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 7);
}

// The system kills a process that writes past its limit on file size, which cuts the write at that byte.
TEST_F(PreferencesTest, DyingAtAnyByteOfAWriteLeavesTheOldStateOrTheNew) {
  SaveLevel(7);
  for (rlim_t limit = 0;; ++limit) {
    app.Launch();
    ASSERT_EQ(Preferences::GetInt("Level"), 7) << "cut at byte " << limit;
    const pid_t child = fork();
    if (child == 0) {
      const rlimit size{limit, limit};
      const rlimit noCoreFile{0, 0};
      std::signal(SIGXFSZ, SIG_DFL);
      setrlimit(RLIMIT_CORE, &noCoreFile);
      setrlimit(RLIMIT_FSIZE, &size);
      Preferences::SetInt("Level", 8);
      app.SetPaused(true);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) continue;
    EXPECT_GT(limit, 10u);
    break;
  }
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 8);
  EXPECT_FALSE(app.Logged().Contains("damaged"));
}

using PreferencesThreads = PreferencesTest;

TEST_F(PreferencesThreads, ALateWorkerNeverOverwritesANewerState) {
  app.setup.realThreads = true;
  app.Launch();
  for (int level = 1; level <= 30; ++level) {
    Preferences::SetInt("Level", level);
    Preferences::Save();
  }
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 30);
}

TEST(BoundedFileTest, KeepsTheNewestLinesWithinItsLimit) {
  const TempFolder folder;
  for (int line = 100; line < 200; ++line)
    BoundedFile(folder.Path() / "log", 10).AppendLine(std::to_string(line));
  EXPECT_EQ(ReadFile(folder.Path() / "log.1"), "196\n197\n");
  EXPECT_EQ(ReadFile(folder.Path() / "log"), "198\n199\n");
}

}  // namespace
}  // namespace morvane
