/*
 * Checks that removing, setting aside and writing files stay inside their own folder, whatever
 * links or mounts lie in the way. A folder outside is fingerprinted before each test and compared
 * afterwards. Tests that need mounts run their body in a mount namespace; the body returns an
 * empty text on success or a sentence saying what went wrong, and the test is skipped where such a
 * namespace is refused.
 */
#include "engine/core/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/temp_folder.h"
#include "tests/support/mount_namespace.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Every name under the folder, with what each file holds.
std::string Fingerprint(const fs::path& folder) {
  std::vector<std::string> lines;
  // The iterator does not descend into linked folders by default, so a link adds its own name but
  // not the tree behind it.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string line = fs::relative(entry.path(), folder).string();
    if (entry.is_regular_file()) line += " = " + ReadFile(entry.path()).value_or("?");
    lines.push_back(line);
  }
  // Directory order is unspecified; sorting makes two fingerprints comparable.
  std::ranges::sort(lines);
  return fmt::format("{}", fmt::join(lines, "\n"));
}

// A folder of someone else's, with a file and a folder in it.
class Outside {
 public:
  Outside() {
    folder.Write("system", "not ours");
    folder.Write("folder/file", "not ours either");
    // Taken last, once the folder holds everything it is going to.
    before = Fingerprint(folder.Path());
  }

  const fs::path& Path() const { return folder.Path(); }
  bool Unchanged() const { return Fingerprint(folder.Path()) == before; }

 private:
  TempFolder folder;
  std::string before;
};

TEST(RemoveTest, TakesFilesFoldersAndLinksButNothingALinkLeadsTo) {
  const Outside outside;
  const TempFolder data;
  const fs::path at = data.Path() / "stale";
  const struct {
    std::string_view what;
    std::function<void()> make;
  } cases[] = {
      {"a file", [&] { data.Write("stale", "old"); }},
      {"a link to a file outside", [&] { fs::create_symlink(outside.Path() / "system", at); }},
      {"a link to a folder outside", [&] { fs::create_symlink(outside.Path() / "folder", at); }},
      {"a folder of links and folders",
       [&] {
         data.Write("stale/deep/er/file", "old");
         fs::create_symlink(outside.Path() / "system", at / "file");
         fs::create_symlink(outside.Path() / "folder", at / "deep/folder");
         // Leads to the whole outside folder from the deepest level, where a removal that followed
         // links would do the most harm.
         fs::create_directory_symlink(outside.Path(), at / "deep/er/outside");
       }},
      {"nothing", [] {}},
  };
  // The cases share one path, so each relies on the one before having cleared it. The last finds
  // nothing there, and that counts as success.
  for (const auto& [what, make] : cases) {
    make();
    EXPECT_TRUE(Remove(at)) << what;
    // Looks at the link itself. A plain exists would follow it and call a link with a lost target
    // absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(at))) << what;
    EXPECT_TRUE(outside.Unchanged()) << what;
  }
  EXPECT_EQ(Fingerprint(data.Path()), "");
}

// A folder of another file system, or one bound over another of the same disk, as a device or a tester may
// mount one in the data folder.
TEST(RemoveTest, NeverEntersAMountAndSetsAsideWhatHoldsOne) {
  const Outside outside;
  const TempFolder data;
  const Isolated run = InMountNamespace([&](Mounts& mounts) -> std::string {
    const fs::path at = data.Path() / "stale";
    data.Write("stale/file", "old");
    fs::create_directories(at / "deep/mounted");
    mounts.Bind(outside.Path(), at / "deep/mounted");
    // Success here means that the name is free again: the loose file is deleted, and the folders
    // leading to the mount move to "stale-1" with the mount still in place.
    if (!Remove(at)) return "A folder that holds a mount was neither removed nor set aside";
    if (fs::exists(at)) return "The folder that holds a mount is still there";
    if (fs::exists(data.Path() / "stale-1/file") || !fs::exists(data.Path() / "stale-1/deep/mounted/system"))
      return "What was set aside is not the mount alone: " + Fingerprint(data.Path());

    fs::create_directory(at);
    mounts.Bind(outside.Path(), at);
    // Now the path is itself the mount, and Remove has to report failure.
    if (Remove(at)) return "A mount was said to be removed";

    fs::create_directory(data.Path() / "file.damaged");
    mounts.Bind(outside.Path(), data.Path() / "file.damaged");
    data.Write("file", "damaged");
    // The usual name is taken by a mount, so the next numbered one is used and the mount is left
    // alone.
    if (SetAside(data.Path() / "file") != data.Path() / "file.damaged-1")
      return "A damaged file was not set aside beside a mount";
    if (ReadFile(data.Path() / "file.damaged-1") != "damaged") return "The damaged file was lost";
    return "";
  });
  if (run.refusal) GTEST_SKIP() << "Removing beside mounts: " << *run.refusal;
  EXPECT_EQ(run.fault, "");
  EXPECT_TRUE(outside.Unchanged()) << Fingerprint(outside.Path());
}

TEST(WriteFileAtomicallyTest, WritesPastATemporaryNameThatIsAMount) {
  const Outside outside;
  const TempFolder data;
  const fs::path file = data.Path() / "saved";
  const Isolated run = InMountNamespace([&](Mounts& mounts) -> std::string {
    // Occupies the usual temporary name with a folder that cannot simply be replaced.
    fs::create_directory(file.string() + ".tmp");
    mounts.Bind(outside.Path(), file.string() + ".tmp");
    // The first write creates the file and the second replaces it, both by way of another
    // temporary name.
    for (const std::string_view bytes : {"first", "second"}) {
      WriteFileAtomically(file, bytes);
      if (ReadFile(file) != bytes) return fmt::format("\"{}\" was not written", bytes);
    }
    // A temporary file left behind would also show that the rename did not happen.
    if (fs::exists(file.string() + ".tmp-1")) return "The fresh temporary file was left";
    return "";
  });
  if (run.refusal) GTEST_SKIP() << "Writing past a mount: " << *run.refusal;
  EXPECT_EQ(run.fault, "");
  EXPECT_TRUE(outside.Unchanged()) << Fingerprint(outside.Path());
}

}  // namespace
}  // namespace morvane
