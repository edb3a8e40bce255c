/*
 * Collects the fields of an entry in a map node and appends it to the journal file as one line of
 * JSON. Nothing reaches the file until `Write` is called, and a second `Write` appends the line
 * again.
 */
#include "platform/journal/journal_entry.h"

#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace morvane::platform {
namespace {

constexpr size_t kMaxBytes = size_t{1024} * 1024;

const PerRun<BoundedFile> journal{
    [] { return BoundedFile(AppInfo::Current().dataFolder / JournalEntry::kFileName, kMaxBytes); }};

}  // namespace

JournalEntry::JournalEntry(const std::string& service, const std::string& event) {
  With("time", Calendar::UtcNow().ToString()).With("service", service).With("event", event);
}

JournalEntry& JournalEntry::With(std::string name, Node value) {
  line.Add(std::move(name), std::move(value));
  return *this;
}

void JournalEntry::Write() const {
  journal->AppendLine(line.ToJson());
  // Whatever the file has to tell after an append goes to the log as a warning.
  if (const std::optional<std::string> note = journal->TakeNote()) Log::Warn("{}", *note);
}

}  // namespace morvane::platform
