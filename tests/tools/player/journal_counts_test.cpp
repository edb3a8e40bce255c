#include "tools/player/journal_counts.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "tools/player/play_failure.h"

namespace morvane::playtest {
namespace {

// Room for five of `Line`'s lines: the sixth sets the journal aside.
constexpr size_t kJournalBytes = 400;

std::string Line(std::string_view service, std::string_view event) {
  return fmt::format(R"({{"time":"2024-05-01T10:00:00Z","service":"{}","event":"{}"}})", service, event);
}

class JournalCountsTest : public testing::Test {
 protected:
  void Write(std::string_view event, int times = 1, std::string_view service = "firebase") {
    for (int i = 0; i < times; ++i) journal.AppendLine(Line(service, event));
  }

  TempFolder folder;
  std::filesystem::path path = folder.Path() / "analytics.jsonl";
  BoundedFile journal{path, kJournalBytes};
};

TEST_F(JournalCountsTest, CountTheLinesWrittenSinceThenAcrossEachTimeTheJournalIsSetAside) {
  Write("LevelComplete", 2);
  JournalCounts counts(path, "firebase");
  EXPECT_EQ(counts.Of("LevelComplete"), 0);

  Write("LevelComplete");
  Write("LevelComplete", 1, "adjust");
  counts.Look();
  EXPECT_EQ(counts.Of("LevelComplete"), 1);

  // Each look sees the last lines of the full journal in its copy, and the first of the new one.
  for (int look = 1; look <= 6; ++look) {
    Write("LevelShow", 2);
    Write("LevelComplete");
    counts.Look();
    EXPECT_EQ(counts.Of("LevelShow"), 2 * look);
    EXPECT_EQ(counts.Of("LevelComplete"), 1 + look);
  }
  EXPECT_TRUE(std::filesystem::exists(path.string() + ".1"));
  EXPECT_EQ(counts.Of("SpecialLevelPlayButtonPressed"), 0);
}

TEST_F(JournalCountsTest, CountNothingBeforeTheJournalIsThere) {
  std::filesystem::remove(path);
  JournalCounts counts(path, "firebase");
  counts.Look();
  BoundedFile anew(path, kJournalBytes);
  anew.AppendLine(Line("firebase", "LevelShow"));
  counts.Look();
  EXPECT_EQ(counts.Of("LevelShow"), 1);
}

// What the game sets aside at its start in place of a journal (a link, a second name of another file, a
// folder) is not counted; the file that it starts instead is, from its first line.
TEST_F(JournalCountsTest, FollowOnlyAJournalWithNoOtherName) {
  const std::filesystem::path outside = folder.Path() / "outside";
  BoundedFile(outside, kJournalBytes).AppendLine(Line("firebase", "LevelShow"));
  using Spoil = std::function<void()>;
  const std::vector<Spoil> spoils = {
      [&] { std::filesystem::create_symlink(outside, path); },
      [&] { std::filesystem::create_hard_link(outside, path); },
      [&] { std::filesystem::create_directory(path); },
  };
  for (const Spoil& spoil : spoils) {
    std::filesystem::remove_all(path);
    spoil();
    JournalCounts counts(path, "firebase");
    std::filesystem::rename(path, folder.Path() / "set aside");
    BoundedFile(path, kJournalBytes).AppendLine(Line("firebase", "LevelShow"));
    counts.Look();
    EXPECT_EQ(counts.Of("LevelShow"), 1);
    std::filesystem::remove_all(folder.Path() / "set aside");
  }
}

// Rather than count less than was written.
TEST_F(JournalCountsTest, FailWhenLinesThatWereWrittenAreGone) {
  JournalCounts counts(path, "firebase");
  Write("LevelShow", 12);  // Set aside twice.
  EXPECT_THROW(counts.Look(), PlayFailure);

  Write("LevelShow");
  JournalCounts again(path, "firebase");
  std::filesystem::resize_file(path, 0);
  EXPECT_THROW(again.Look(), PlayFailure);
}

}  // namespace
}  // namespace morvane::playtest
