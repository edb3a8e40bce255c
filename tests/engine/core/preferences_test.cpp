/*
 * Checks that preferences outlast relaunches, spoiled files, failed writes and a process killed
 * while saving, and that a size-limited line file copes with similar obstacles. The usual path is
 * to save a value, spoil something in the data folder, launch again and compare both the values
 * and the log. The state is held twice, in preferences.json and in preferences.json.backup, so a
 * test that wants to see the copy's content damages the main file first.
 */
#include "engine/core/preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "tests/support/app_test.h"
#include "tests/support/mount_namespace.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public AppTest {
 protected:
  std::string OnDisk(const std::string& file = "preferences.json") const {
    return ReadFile(data.Path() / file).value_or("");
  }

  // Runs a whole session, so the level is in both the main file and its copy afterwards. The
  // application has quit by then; callers launch it again before reading.
  void SaveLevel(int level) {
    app.Launch();
    Preferences::SetInt("Level", level);
    app.Quit();
  }
};

// The values are ones that a text format may lose: an integer next to the lowest, a float with no
// exact binary form, and a text with quotes, a line break and letters outside ASCII.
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
  // Sixty frames make one second. The value changes in each of them, so a save put off until the
  // changes stop would not come within the loop.
  for (int frame = 0; frame < 60; ++frame) {
    Preferences::SetInt("frame", frame);
    app.Step();
  }
  EXPECT_THAT(OnDisk(), HasSubstr("frame"));

  // Seeing the change absent first proves that the pause, and not SetInt, brought it to the disk.
  Preferences::SetInt("paused", 1);
  EXPECT_THAT(OnDisk(), Not(HasSubstr("paused")));
  app.SetPaused(true);
  EXPECT_THAT(OnDisk(), HasSubstr("\"paused\": 1"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
  SaveLevel(7);
  // The damage is an empty file, an object cut short, valid JSON that is no object, and bytes that
  // are not UTF-8. Only the main file is overwritten, so the copy keeps its 7 from round to round.
  for (const std::string garbage : {"", "{\"Level\": 3", "[1]", "\xff\xfe"}) {
    data.Write("preferences.json", garbage);
    app.Launch();
    EXPECT_EQ(Preferences::GetInt("Level"), 7) << garbage;
    EXPECT_EQ(OnDisk("preferences.json.damaged"), garbage);
    EXPECT_EQ(app.Logged().Take("Using the last good copy"), 1);
    app.Quit();
  }
}

// A path under a file stops root too.
TEST_F(PreferencesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  SaveLevel(7);
  const std::filesystem::path moved = data.Path().string() + ".moved";
  app.Launch();
  // With a plain file at the folder's name, no path below it can be opened. The real folder is
  // only moved, so the old preferences stay whole.
  std::filesystem::rename(data.Path(), moved);
  std::ofstream(data.Path()) << "a file";
  Preferences::SetInt("Level", 8);
  app.Quit();
  std::filesystem::remove(data.Path());
  std::filesystem::rename(moved, data.Path());

  EXPECT_EQ(app.Logged().Take("The preferences were not saved"), 1);
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 7);
}

// Whatever has become of the main file, the copy brings the state back, nothing outside the folder is
// written through a link, and the log says what was wrong.
TEST_F(PreferencesTest, AMainFileThatCannotBeReadIsSetAsideAndTheCopyUsed) {
  const TempFolder outside;
  outside.Write("system", "not ours");
  const std::filesystem::path main = data.Path() / "preferences.json";
  // Each entry puts something else at the main file's name, which must be free by then. Opening a
  // pipe to read can block until a writer comes, and following a link would reach into the other
  // folder, so the kind of file matters before its content does.
  const struct {
    std::string_view what;
    std::function<void()> spoil;
    std::string_view logged;
  } cases[] = {
      {"missing", [&] { std::filesystem::remove(main); }, "preferences.json is missing"},
      {"dangling link", [&] { std::filesystem::create_symlink(outside.Path() / "none", main); },
       "preferences.json is not a regular file, and was set aside"},
      {"link outside", [&] { std::filesystem::create_symlink(outside.Path() / "system", main); },
       "preferences.json is not a regular file, and was set aside"},
      {"pipe", [&] { mkfifo(main.c_str(), 0644); }, "preferences.json is not a regular file"},
      {"folder", [&] { std::filesystem::create_directories(main / "inside"); },
       "preferences.json is not a regular file"},
      {"huge",
       [&] {
         std::ofstream(main) << "{}";
         // The file grows without data being written, so it costs little space where sparse files
         // are supported. It claims 100 x 2^30 = 107,374,182,400 bytes, far too many to read
         // before looking at the size; the shift would overflow an int.
         std::filesystem::resize_file(main, uintmax_t{100} << 30);
       },
       "preferences.json is larger than 8 MiB, and was set aside"},
  };
  SaveLevel(7);
  for (const auto& each : cases) {
    std::filesystem::remove_all(main);
    each.spoil();
    app.Launch();
    EXPECT_EQ(Preferences::GetInt("Level"), 7) << each.what;
    EXPECT_TRUE(app.Logged().Contains("Using the last good copy, preferences.json.backup")) << each.what;
    EXPECT_EQ(app.Logged().Take(each.logged), 1) << each.what;
    app.Quit();
    // The level was not set again, so this second launch shows that the recovery put a good main
    // file back. The check uses symlink_status because one that followed links would accept a link
    // to a regular file.
    app.Launch();
    EXPECT_EQ(Preferences::GetInt("Level"), 7) << each.what;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(main))) << each.what;
    app.Quit();
  }
  EXPECT_EQ(ReadFile(outside.Path() / "system"), "not ours");
  EXPECT_FALSE(std::filesystem::exists(outside.Path() / "none"));
}

TEST_F(PreferencesTest, ADamagedCopyIsNamedAndMadeAnew) {
  SaveLevel(7);
  // Only the copy is broken, so the level still comes from the main file. The next save renews the
  // copy, which then holds 8.
  data.Write("preferences.json.backup", "{");
  app.Launch();
  EXPECT_EQ(app.Logged().Take("preferences.json.backup is damaged. It is made anew"), 1);
  EXPECT_EQ(Preferences::GetInt("Level"), 7);
  Preferences::SetInt("Level", 8);
  app.Quit();
  EXPECT_THAT(OnDisk("preferences.json.backup"), HasSubstr("\"Level\": 8"));
}

// A copy that cannot be read may still be good, so it is kept aside for whoever can read it.
TEST_F(PreferencesTest, WithNoCopyToReadBothAreKeptAsideAndTheGameStartsAfresh) {
  SaveLevel(7);
  data.Write("preferences.json", "{");
  std::filesystem::remove(data.Path() / "preferences.json.backup");
  // A folder cannot be read as a file, and the main file is damaged too, so no source for the
  // level is left. The new copy can be written only once the folder has left its name.
  std::filesystem::create_directory(data.Path() / "preferences.json.backup");
  app.Launch();
  EXPECT_EQ(app.Logged().Take("There is no good copy: starting afresh"), 1);
  EXPECT_FALSE(Preferences::Has("Level"));
  Preferences::SetInt("Level", 1);
  app.Quit();
  EXPECT_EQ(OnDisk("preferences.json.damaged"), "{");
  EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "preferences.json.backup.damaged"));
  EXPECT_THAT(OnDisk("preferences.json.backup"), HasSubstr("\"Level\": 1"));
}

TEST_F(PreferencesTest, AStaleTemporaryFileIsNeverWrittenThrough) {
  const TempFolder outside;
  outside.Write("system", "not ours");
  SaveLevel(7);
  // Simply opening the temporary name would write through this link into the other folder. The
  // pipe below would block a writer while nobody reads, and a folder with something inside is not
  // removed by a single unlink or rmdir.
  std::filesystem::create_symlink(outside.Path() / "system", data.Path() / "preferences.json.tmp");
  SaveLevel(8);
  mkfifo((data.Path() / "preferences.json.tmp").c_str(), 0644);
  SaveLevel(9);
  std::filesystem::create_directories(data.Path() / "preferences.json.tmp/inside");
  SaveLevel(10);

  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 10);
  EXPECT_EQ(ReadFile(outside.Path() / "system"), "not ours");
}

// A folder mounted where the save keeps its temporary file or sets aside a damaged one is not the game's to
// empty, and its name is no reason to stop saving.
TEST_F(PreferencesTest, SavesGoOnBesideFoldersMountedAtTheirNames) {
  const TempFolder outside;
  outside.Write("system", "not ours");
  SaveLevel(7);
  // The steps return the first fault as a text, or an empty one if all went well, and it arrives
  // as run.fault. Where the system refuses the isolation, the test is skipped instead of failed.
  const Isolated run = InMountNamespace([&](Mounts& mounts) -> std::string {
    for (const char* name : {"preferences.json.tmp", "preferences.json.damaged"}) {
      std::filesystem::create_directory(data.Path() / name);
      // Both names show the same outer folder, so emptying either would delete "system". A mount
      // point cannot be renamed or removed while mounted, so the damaged file has to take another
      // name, ending in -1.
      mounts.Bind(outside.Path(), data.Path() / name);
    }
    SaveLevel(8);
    data.Write("preferences.json", "{");
    app.Launch();
    if (Preferences::GetInt("Level") != 8) return "The saved level is not 8";
    if (!app.Logged().Contains(
            "preferences.json is damaged, and was set aside as preferences.json.damaged-1"))
      return "The damaged file is not named";
    Preferences::SetInt("Level", 9);
    app.Quit();
    app.Launch();
    if (Preferences::GetInt("Level") != 9) return "The saved level is not 9";
    if (app.Logged().Contains("not saved")) return "A save failed";
    if (ReadFile(data.Path() / "preferences.json.damaged-1") != "{")
      return "The damaged file was not set aside";
    app.Quit();
    return "";
  });
  if (run.refusal) GTEST_SKIP() << "Saves beside mounts: " << *run.refusal;
  EXPECT_EQ(run.fault, "");
  EXPECT_EQ(ReadFile(outside.Path() / "system"), "not ours");
}

// The system kills a process that writes past its limit on file size, which cuts the write at that byte.
TEST_F(PreferencesTest, DyingAtAnyByteOfAWriteLeavesTheOldStateOrTheNew) {
  SaveLevel(7);
  // Each round allows the child one byte more. After a child is cut short, the next launch must
  // find 7; the first child that is not killed has saved 8 and ends the loop.
  for (rlim_t limit = 0;; ++limit) {
    app.Launch();
    ASSERT_EQ(Preferences::GetInt("Level"), 7) << "cut at byte " << limit;
    const pid_t child = fork();
    if (child == 0) {
      const rlimit size{limit, limit};
      const rlimit noCoreFile{0, 0};
      // Were the signal ignored, the write would fail with an error and the child would live on,
      // which the loop would take for a finished save.
      std::signal(SIGXFSZ, SIG_DFL);
      setrlimit(RLIMIT_CORE, &noCoreFile);
      setrlimit(RLIMIT_FSIZE, &size);
      Preferences::SetInt("Level", 8);
      app.SetPaused(true);
      // _exit skips destructors and exit handlers, so the child does not run the test's clean-up
      // while the parent still uses the folder.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) continue;
    // The shortest JSON with this value, {"Level":8}, has 11 bytes, so ending at 10 or below would
    // mean that the child never wrote it under the limit.
    EXPECT_GT(limit, 10u);
    break;
  }
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 8);
  EXPECT_FALSE(app.Logged().Contains("damaged"));
}

// What the main file holds in place of a good value, beside a copy that holds the good one. A number written
// as a text reads as that number; anything else is named and the copy's value used, and nothing that the copy
// holds is overwritten by a value that could not be read, even of a key that nobody asked for.
TEST_F(PreferencesTest, AValueThatCannotBeReadIsNamedAndTheCopysUsed) {
  const std::string copy = R"({"Level": 7, "Latest": 9, "Language": "en", "Stick": 0.5})";
  const struct {
    std::string_view saved;
    int level;
    std::string_view logged;
  } cases[] = {
      {R"("14")", 14, R"(The saved "Level" is a number written as a text, "14": it is read as 14)"},
      {R"("five")", 7,
       R"(The saved "Level" cannot be read as a number from 0 to 2147483647: "five". The copy's 7)"},
      {"-3", 7, R"("Level" cannot be read as a number from 0 to 2147483647: -3. The copy's 7 is used)"},
      {"1e308", 7, R"("Level" cannot be read as a number from 0 to 2147483647: 1e+308. The copy's 7)"},
      {"9223372036854775808", 7, R"("Level" cannot be read as a number from 0 to 2147483647: 9.2)"},
  };
  for (const auto& [saved, level, logged] : cases) {
    SCOPED_TRACE(saved);
    data.Write("preferences.json.backup", copy);
    // The value under test goes in twice: as "Level", which is read, and as "Latest", which is
    // not.
    data.Write("preferences.json",
               fmt::format(R"({{"Level": {0}, "Latest": {0}, "Language": 5, "Stick": 1e308}})", saved));
    app.Launch();
    // The third argument is the lowest value allowed, so -3 is refused although it fits an int.
    // Two reads and one message show that a bad value is not named again at the second read.
    EXPECT_EQ(Preferences::GetInt("Level", 0, 0), level);
    EXPECT_EQ(Preferences::GetInt("Level", 0, 0), level);
    EXPECT_EQ(app.Logged().Take(logged), 1);
    EXPECT_EQ(Preferences::GetString("Language"), "en");
    EXPECT_EQ(
        app.Logged().Take(R"(The saved "Language" cannot be read as a text: 5. The copy's "en" is used)"), 1);
    EXPECT_EQ(Preferences::GetFloat("Stick"), 0.5f);
    EXPECT_EQ(app.Logged().Take(R"("Stick" cannot be read as a number of at most 3.4e38 either way: 1e+308)"),
              1);
    Preferences::SetInt("Level", level + 1);  // "Latest" is left unread.
    app.Quit();

    // Breaking the main file makes the next launch show what the copy holds after the save: 15 for
    // "Level" in the first case, 8 in the others, and 9 for "Latest". The 9 stays even where the
    // main file had "14", since nothing asked for that key.
    data.Write("preferences.json", "{");
    app.Launch();
    app.Logged().Take("Using the last good copy");
    EXPECT_EQ(Preferences::GetInt("Level", 0, 0), level + 1);
    EXPECT_EQ(Preferences::GetInt("Latest", 0, 0), 9);
    EXPECT_EQ(Preferences::GetString("Language"), "en");
    app.Quit();
  }
  EXPECT_FALSE(app.Logged().Contains("cannot be read"));
}

TEST_F(PreferencesTest, AValueThatCannotBeReadAndHasNoGoodCopyIsNamedAndReadAsTheFallback) {
  data.Write("preferences.json", R"({"Level": "five"})");
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level", 3, 0), 3);
  EXPECT_EQ(Preferences::GetInt("Level", 3, 0), 3);
  EXPECT_EQ(app.Logged().Take(R"("five". The copy has none to use in its place)"), 1);
}

// A true, a null, a list or an object costs its own key alone: the copy's value takes its place, and what the
// file holds besides is kept, even when the copy holds the same.
TEST_F(PreferencesTest, AValueOfAKindThatNoKeyTakesIsNamedAndTheOthersKept) {
  data.Write("preferences.json.backup", R"({"Level": 7, "Muted": 1, "Name": "en", "Hints": 2})");
  // "Hints" is good in both files, and the main file's 5 wins over the copy's 2. "Other" is
  // missing from the copy, so it stays as it is: Has finds it, but reading it as a number gives
  // the fallback.
  data.Write("preferences.json",
             R"({"Level": null, "Muted": true, "Name": ["en"], "Hints": 5, "Other": {"a": 1}})");
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level", 0, 0), 7);
  EXPECT_EQ(Preferences::GetInt("Muted"), 1);
  EXPECT_EQ(Preferences::GetString("Name"), "en");
  EXPECT_EQ(Preferences::GetInt("Hints"), 5);
  EXPECT_TRUE(Preferences::Has("Other"));
  EXPECT_EQ(Preferences::GetInt("Other", 3), 3);
  for (
      const char* logged :
      {R"(The saved "Level" cannot be read: null. The copy's 7 is used in its place)",
       R"(The saved "Muted" cannot be read: true. The copy's 1 is used in its place)",
       R"(The saved "Name" cannot be read: ["en"]. The copy's "en" is used in its place)",
       R"(The saved "Other" cannot be read as a number from -2147483648 to 2147483647: {"a":1}. The copy has)"})
    EXPECT_EQ(app.Logged().Take(logged), 1) << logged;
  app.Quit();

  // Nothing was set in the first run, yet the copy must now hold 5 for "Hints" in place of 2: the
  // state put together at launch was saved too.
  data.Write("preferences.json", "{");
  app.Launch();
  app.Logged().Take("Using the last good copy");
  EXPECT_EQ(Preferences::GetInt("Level", 0, 0), 7);
  EXPECT_EQ(Preferences::GetInt("Hints"), 5);
  app.Quit();

  // With the same null in both files the copy has nothing to offer, and the read gives the
  // fallback. One bad key must not make both files count as lost.
  data.Write("preferences.json.backup", R"({"Level": null, "Hints": 5})");
  data.Write("preferences.json", R"({"Level": null, "Hints": 5})");
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level", 3, 0), 3);
  EXPECT_EQ(Preferences::GetInt("Hints"), 5);
  EXPECT_EQ(app.Logged().Take(R"(The saved "Level" cannot be read as a number from 0 to 2147483647: null)"),
            1);
  EXPECT_FALSE(app.Logged().Contains("There is no good copy"));
}

// Whatever the game writes, the next launch reads: the largest value gives way, and the log names it.
TEST_F(PreferencesTest, TheFileNeverGrowsPastWhatALaunchReads) {
  constexpr size_t kLimit = size_t{8} << 20;
  app.Launch();
  Preferences::SetInt("Level", 7);
  Preferences::SetString("big", std::string(kLimit - 1000, 'x'));
  app.Quit();
  const size_t size = std::filesystem::file_size(data.Path() / "preferences.json");
  ASSERT_LT(size, kLimit);

  // A file a few bytes short of the limit, and then a few bytes more.
  app.Launch();
  // Each x takes one byte, so kLimit - size - 2 more of them end the file two bytes under the
  // limit. Were the first file 8,387,648 bytes, 960 short, the text would grow by 958 and the file
  // to 8,388,606.
  Preferences::SetString("big", std::string(kLimit - 1000 + (kLimit - size) - 2, 'x'));
  app.Quit();
  EXPECT_EQ(std::filesystem::file_size(data.Path() / "preferences.json"), kLimit - 2);
  app.Launch();
  // Going from 7 to 1000 adds three digits where two bytes are left, so the largest value is
  // dropped. The message comes before the quit.
  Preferences::SetInt("Level", 1000);
  EXPECT_EQ(app.Logged().Take(R"(The preference "big" is left out: with its 8388)"), 1);
  app.Quit();
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 1000);
  EXPECT_FALSE(Preferences::Has("big"));

  // A value that is itself too large is refused, and the rest is saved.
  Preferences::SetString("huge", std::string(kLimit, 'x'));
  EXPECT_EQ(app.Logged().Take(R"(The preference "huge" is not changed)"), 1);
  Preferences::SetInt("Level", 1001);
  app.Quit();
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 1001);
  EXPECT_FALSE(Preferences::Has("huge"));

  // A file written without blanks holds more than the same values with them.
  std::string keys;
  for (int key = 0; key < 100; ++key) keys += fmt::format(R"(,"k{}":{})", key, key);
  const std::string start = R"({"Level":1002,"big":")";
  // The last quote and brace bring this file to kLimit - 8, which a launch still reads. The game
  // writes a blank after the colon, and 102 keys add at least 102 bytes that way, so the same
  // values would end 94 bytes or more past the limit.
  data.Write("preferences.json",
             start + std::string(kLimit - 10 - start.size() - keys.size(), 'x') + '"' + keys + "}");
  app.Launch();
  EXPECT_EQ(app.Logged().Take(R"(The preference "big" is left out)"), 1);
  Preferences::SetInt("Level", 1003);
  app.Quit();
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("Level"), 1003);
  EXPECT_EQ(Preferences::GetInt("k99"), 99);
  EXPECT_FALSE(app.Logged().Contains("good copy"));
}

using PreferencesThreads = PreferencesTest;

// The saves follow each other without a wait, so on real threads an older one may finish after a
// newer one. Level 30 must win whichever worker comes last.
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

// A line with its break takes 4 bytes: two make 8, and a third would pass the limit of 10, so the
// file moves to log.1 and a new one starts. Each line comes from a new object, so the size has to
// be found on disk.
TEST(BoundedFileTest, KeepsTheNewestLinesWithinItsLimit) {
  const TempFolder folder;
  for (int line = 100; line < 200; ++line)
    BoundedFile(folder.Path() / "log", 10).AppendLine(std::to_string(line));
  EXPECT_EQ(ReadFile(folder.Path() / "log.1"), "196\n197\n");
  EXPECT_EQ(ReadFile(folder.Path() / "log"), "198\n199\n");
}

TEST(BoundedFileTest, SetsAsideWhatIsNoFileAndEndsALineCutShort) {
  const TempFolder folder;
  const TempFolder outside;
  outside.Write("system", "not ours");
  const std::filesystem::path log = folder.Path() / "log";
  const std::string notAFile = "is not a regular file, and was set aside as log.damaged";
  // The hard link is a regular file by type, so only its count of names gives it away; appending
  // to it would change the outer file.
  const struct {
    std::function<void()> spoil;
    std::string noted;
  } cases[] = {
      {[&] { std::filesystem::create_symlink(outside.Path() / "system", log); }, notAFile},
      {[&] { mkfifo(log.c_str(), 0644); }, notAFile},
      {[&] { std::filesystem::create_directories(log / "inside"); }, notAFile},
      {[&] { std::filesystem::create_hard_link(outside.Path() / "system", log); },
       "has other names, and was set aside as log.damaged"},
  };
  for (const auto& [spoil, noted] : cases) {
    std::filesystem::remove_all(log);
    spoil();
    BoundedFile file(log, 100);
    file.AppendLine("line");
    EXPECT_THAT(file.TakeNote().value_or(""), HasSubstr(noted));
    EXPECT_FALSE(file.TakeNote());
    EXPECT_EQ(ReadFile(log), "line\n");
  }
  EXPECT_EQ(ReadFile(outside.Path() / "system"), "not ours");

  // The last line lacks its break, so the append has to add one first, or "next" would join the
  // broken line.
  folder.Write("log", "half a li");
  BoundedFile(log, 100).AppendLine("next");
  EXPECT_EQ(ReadFile(log), "half a li\nnext\n");
}

// Whoever keeps the file tells of it elsewhere, so the note must come even though nothing can be written.
TEST(BoundedFileTest, NamesOnceAFileThatCannotBeOpened) {
  const TempFolder folder;
  folder.Write("file", "in the way");
  struct Case {
    std::filesystem::path path;
    std::string noted;
  };
  std::vector<Case> cases = {{folder.Path() / "file/log", "file/log cannot be opened: Not a directory"}};
  if (geteuid() != 0) {  // Mode 000 stops every user but root.
    folder.Write("locked", "");
    chmod((folder.Path() / "locked").c_str(), 0);
    cases.push_back({folder.Path() / "locked", "locked cannot be opened: Permission denied"});
  }
  for (const auto& [path, noted] : cases) {
    BoundedFile file(path, 100);
    EXPECT_FALSE(file.AppendLine("line"));
    EXPECT_THAT(file.TakeNote().value_or(""), HasSubstr(noted));
    // The second append fails too but leaves no new note, so a caller that keeps trying does not
    // repeat the message.
    EXPECT_FALSE(file.AppendLine("line"));
    EXPECT_FALSE(file.TakeNote());
  }
}

}  // namespace
}  // namespace morvane
