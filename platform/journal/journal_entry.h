#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/content/codecs.h"

namespace morvane::platform {

// One line of `analytics.jsonl` in the data folder, where the local stand-ins keep what the real services
// would have been sent. The file is bounded in size. For the main thread.
//
//   JournalEntry("adjust", "ad_revenue").With("revenue", 0.02).Write();
class JournalEntry {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  JournalEntry(const std::string& service, const std::string& event);

  template <Writable T>
  JournalEntry& With(std::string name, const T& value) {
    return With(std::move(name), Codec<T>::Write(value));
  }

  JournalEntry& With(std::string name, Node value);

  void Write() const;

 private:
  Node line{Node::Kind::Map};
};

}  // namespace morvane::platform
