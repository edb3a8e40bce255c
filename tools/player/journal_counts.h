#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::playtest {

// How often each event of one service has been written to a journal (`BoundedFile`) since the counts were
// made. They follow the file when it is full and set aside as "<name>.1": the lines it still held are read
// there, and the new file from its start. So the counts only grow as the game writes, however full the
// journal. Between two looks it may be set aside once; when the lines that were written are gone all the
// same (set aside twice, removed or cut short), `Look` throws `PlayFailure` rather than count less.
//
//   JournalCounts counts(data / "analytics.jsonl", "firebase");  // Lines already there do not count.
//   ...                                                            // The game plays.
//   counts.Look();
//   counts.Of("LevelComplete");
class JournalCounts {
 public:
  JournalCounts(std::filesystem::path path, std::string_view service);

  // Reads the lines written since the last look.
  void Look();

  int Of(std::string_view event) const;

 private:
  // The number of a file that is removed can be given to the next one made: the time it was made tells
  // them apart.
  struct Identity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t madeSeconds = 0;
    uint32_t madeNanoseconds = 0;
    bool operator==(const Identity&) const = default;
  };

  // Of the open file `descriptor` when `path` is empty; none unless it is a regular file with one name.
  static std::optional<Identity> IdentityOf(int descriptor, const std::filesystem::path& path);

  // Counts the whole lines of `path` from `offset` on, when it is still the file that was followed.
  void ReadOn(const std::filesystem::path& path);

  std::filesystem::path path;
  std::string wanted;
  std::optional<Identity> followed;
  off_t offset = 0;
  std::map<std::string, int, std::less<>> counts;
};

}  // namespace morvane::playtest
