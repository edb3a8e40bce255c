#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/io/http.h"
#include "sdk/privacy_analytics_config/consent/consent_types.h"

namespace morvane::sdk {

// Asks a web endpoint whose privacy law the user is under. Nobody waits for it: until it has an answer, and
// after a failure, the area is Safe.
class GeoLocationLookup final : public Object {
 public:
  // Offline, it has failed when this returns.
  void Start();

  Area FoundArea() const { return area; }
  bool Failed() const { return failed; }

 private:
  void OnReply(const Task<HttpResponse>& reply);
  void OnTimeout();
  void Fail(const std::string& reason);

  Area area = Area::Safe;
  bool failed = false;
  bool timedOut = false;
};

}  // namespace morvane::sdk
