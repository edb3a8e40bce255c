#include "platform/notifications/notification_file.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/content/problem.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace morvane::platform {

namespace {

// What the entry adds to the text of its map: its key, its value and a comma.
template <class Key, class Value>
size_t EntryBytes(const Key& key, const Value& value) {
  return fmt::format("\"{}\":", key).size() + ToJson(value).size() + 1;
}

// Leaves out the largest entries, until they make up `excess` bytes or there are none, and names them in one
// line. Tells whether it left out any.
template <class Key, class Value>
bool LeaveOutLargest(std::map<Key, Value>& entries, std::string_view what, size_t excess) {
  std::vector<std::pair<size_t, Key>> bySize;
  for (const auto& [key, value] : entries) bySize.emplace_back(EntryBytes(key, value), key);
  std::ranges::sort(bySize, std::greater{});
  size_t freed = 0;
  std::vector<Key> leftOut;
  for (const auto& [bytes, key] : bySize) {
    if (freed >= excess) break;
    entries.erase(key);
    freed += bytes;
    leftOut.push_back(key);
  }
  if (leftOut.empty()) return false;
  constexpr size_t kNamed = 10;
  const size_t named = std::min(leftOut.size(), kNamed);
  const std::string more = leftOut.size() > named ? fmt::format(" and {} more", leftOut.size() - named) : "";
  Log::Warn("Left out of the local notifications, which would be larger than 1 MiB: the {} {}{} ({} bytes)",
            what, fmt::join(leftOut.begin(), leftOut.begin() + static_cast<std::ptrdiff_t>(named), ", "),
            more, freed);
  return true;
}

}  // namespace

// What cannot be read is set aside, so that the next save does not write over it.
NotificationFile NotificationFile::Read(const std::filesystem::path& path) {
  const DataFileRead file = ReadDataFile(path, kMaxBytes);
  if (file.Missing()) return {};
  std::string fault = file.fault;
  if (file.bytes) {
    try {
      return FromJson<NotificationFile>(*file.bytes);
    } catch (const ContentError& error) {
      fault = fmt::format("is damaged: {}", error.what());
    }
  }
  const std::optional<std::filesystem::path> aside = SetAside(path);
  Log::Warn("The local notifications in {} are lost: it {}{}", path.string(), fault,
            aside ? fmt::format(". It was set aside as {}", aside->filename().string()) : "");
  return {};
}

std::optional<std::string> NotificationFile::FittedText() {
  for (;;) {
    std::string text = ToJson(*this);
    if (text.size() <= kMaxBytes) return text;
    const size_t excess = text.size() - kMaxBytes;
    if (!LeaveOutLargest(displayed, "shown notifications", excess) &&
        !LeaveOutLargest(scheduled, "scheduled notifications", excess) &&
        !LeaveOutLargest(channels, "notification channels", excess))
      return std::nullopt;
  }
}

void NotificationFile::Describe(Fields& fields) {
  fields.Optional("permission", permission);
  fields.Optional("channels", channels);
  fields.Optional("scheduled", scheduled);
  fields.Optional("displayed", displayed);
  fields.Optional("opened", opened);
}

}  // namespace morvane::platform
