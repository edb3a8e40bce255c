/*
 * Sends loopback requests through the real client and remembers their tasks, so that Answered can
 * tell when none is pending.
 */
#include "tools/playtest/loopback_web.h"

#include <algorithm>
#include <string_view>

namespace morvane::playtest {
namespace {

bool IsLoopback(std::string_view url) {
  constexpr std::string_view kHost = "http://127.0.0.1";
  // The character after the host must end it, or a longer host name beginning the same way would
  // pass.
  return url.starts_with(kHost) &&
         (url.size() == kHost.size() || url[kHost.size()] == ':' || url[kHost.size()] == '/');
}

}  // namespace

Task<HttpResponse> LoopbackWeb::Get(const HttpRequest& request) {
  if (!IsLoopback(request.url)) return scripted.Get(request);
  // Dropping finished tasks first keeps the list from growing with every request.
  std::erase_if(sent, &Task<HttpResponse>::Done);
  return sent.emplace_back(real.Get(request));
}

bool LoopbackWeb::Answered() const {
  return std::ranges::all_of(sent, &Task<HttpResponse>::Done);
}

}  // namespace morvane::playtest
