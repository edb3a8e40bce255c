#pragma once

#include <vector>

#include "engine/io/curl_http_client.h"
#include "engine/io/scripted_io.h"

namespace morvane::playtest {

// A web on which only this machine's own servers, at 127.0.0.1, answer for real. Every other request is
// answered as the scripted web answers it, so nothing leaves the machine.
class LoopbackWeb final : public IHttpClient {
 public:
  Task<HttpResponse> Get(const HttpRequest& request) override;

  // Whether every request sent to this machine has been answered.
  bool Answered() const;

 private:
  CurlHttpClient real;
  ScriptedHttp scripted;
  std::vector<Task<HttpResponse>> sent;
};

}  // namespace morvane::playtest
