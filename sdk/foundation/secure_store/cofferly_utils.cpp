#include "sdk/foundation/secure_store/cofferly_utils.h"

#include <fmt/format.h>

#include "engine/core/app_info.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "sdk/foundation/secure_store/nrbf/nrbf.h"

namespace morvane::sdk {

Bytes CofferlyUtils::Serialize(const StoredMap& values) {
  return nrbf::Write(values);
}

StoredMap CofferlyUtils::Deserialize(ByteView bytes) {
  StoredMap values = nrbf::Read(bytes).As<StoredMap>();
  if (values.of != kObjectClass) throw InvalidCastError("The root is a map of " + values.of + " only.");
  return values;
}

std::filesystem::path CofferlyUtils::GetPersistentPath(std::string_view filename) {
  return fmt::format("{0}{1}{2}.cofferly", AppInfo::Current().dataFolder.string(),
                     std::filesystem::path::preferred_separator, filename);
}

// A file of the data folder may hold anything: what cannot be read counts as no save.
Bytes CofferlyUtils::ReadFromDisk(const std::filesystem::path& path) {
  constexpr size_t kMaxBytes = size_t{8} << 20;
  const DataFileRead file = ReadDataFile(path, kMaxBytes);
  if (!file.fault.empty()) Log::Warn("{} {}", path.string(), file.fault);
  const std::string content = file.bytes.value_or("");
  return {content.begin(), content.end()};
}

}  // namespace morvane::sdk
