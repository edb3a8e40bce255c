#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/task.h"

namespace morvane {

// A GET, and the bounds that keep a bad server from holding the game up or filling its memory.
struct HttpRequest {
  std::string url;
  std::map<std::string, std::string> headers;
  float timeLimit = 30;
  std::size_t sizeLimit = 32 * 1024 * 1024;
};

// How a request ended.
struct HttpResponse {
  // Zero when no whole answer came.
  int status = 0;
  std::string body;
  std::string contentType;
  // Why it failed; empty exactly when a whole answer came with a status of success.
  std::string error;

  bool Succeeded() const { return error.empty(); }

  static HttpResponse Answered(int status, std::string body, std::string contentType = {});
  static HttpResponse Failed(std::string error);
  static HttpResponse TimedOut();
  static HttpResponse TooLarge(std::size_t sizeLimit);
};

// What carries the run's requests. It is only given those that `Http` has checked.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual Task<HttpResponse> Get(const HttpRequest& request) = 0;
};

// Fetches from the web.
class Http {
 public:
  // The task never fails: whatever goes wrong is the response's `error`.
  // Only http and https are fetched, also after a redirect; read shipped files through `ShippedFiles`.
  static Task<HttpResponse> Get(const HttpRequest& request);
  static Task<HttpResponse> Get(std::string url) { return Get(HttpRequest{.url = std::move(url)}); }
};

}  // namespace morvane
