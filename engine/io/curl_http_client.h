#pragma once

#include <memory>

#include "engine/io/http.h"

namespace morvane {

// Really fetches, on a thread of its own that starts with the first request. Destroying it abandons whatever
// is under way.
class CurlHttpClient final : public IHttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  Task<HttpResponse> Get(const HttpRequest& request) override;

 private:
  class Pump;

  std::unique_ptr<Pump> pump;
};

}  // namespace morvane
