/*
 * Renders log entries as lines for the terminal, a file or memory. All three sinks share
 * `ToString`, so a fragment searched for in memory is matched against the same text that the
 * others print. The memory sink locks around each access and returns copies, so a reader's list
 * stays as it was while other threads go on writing.
 */
#include "engine/core/log_sinks.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/core/clock.h"
#include "engine/core/names.h"

namespace morvane {
namespace {

constexpr size_t kMaxLogBytes = 1 << 20;

// Matches the rendered line, so "Error [net]" finds entries by kind and tag. The predicate only
// borrows the fragment, which must outlive it.
auto Holds(std::string_view fragment) {
  return [fragment](const LogEntry& entry) { return ToString(entry).find(fragment) != std::string::npos; };
}

}  // namespace

std::string ToString(const LogEntry& entry) {
  std::string line = entry.kind == LogKind::Plain ? "" : EnumName(entry.kind) + " ";
  if (!entry.tag.empty()) line += "[" + entry.tag + "] ";
  return line + entry.text;
}

void TerminalLog::Write(const LogEntry& entry) {
  if (entry.kind != LogKind::Plain) std::fputs((ToString(entry) + "\n").c_str(), stderr);
}

FileLog::FileLog(std::filesystem::path path) : file(std::move(path), kMaxLogBytes) {}

void FileLog::Write(const LogEntry& entry) {
  // Read once, so that the entry and a note about the file carry the same time.
  const std::string time = SystemClock().UtcNow().ToString();
  file.AppendLine(time + " " + ToString(entry));
  // A log that cannot take its own warning has no one else to tell but the terminal.
  if (const std::optional<std::string> note = file.TakeNote();
      note && !file.AppendLine(time + " Warning " + *note))
    std::fputs(("Warning " + *note + "\n").c_str(), stderr);
}

void MemoryLog::Write(const LogEntry& entry) {
  const std::scoped_lock lock(mutex);
  entries.push_back(entry);
}

std::vector<LogEntry> MemoryLog::Entries() const {
  const std::scoped_lock lock(mutex);
  return entries;
}

std::vector<LogEntry> MemoryLog::Errors() const {
  const std::scoped_lock lock(mutex);
  std::vector<LogEntry> errors;
  // Relies on `LogKind` placing `Error` below whatever is worse and above the rest.
  std::ranges::copy_if(entries, std::back_inserter(errors),
                       [](const LogEntry& entry) { return entry.kind >= LogKind::Error; });
  return errors;
}

int MemoryLog::Count(std::string_view fragment) const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(std::ranges::count_if(entries, Holds(fragment)));
}

int MemoryLog::Take(std::string_view fragment) {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(std::erase_if(entries, Holds(fragment)));
}

void MemoryLog::Clear() {
  const std::scoped_lock lock(mutex);
  entries.clear();
}

}  // namespace morvane
