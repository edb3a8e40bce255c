/*
 * Screens a GET before the installed client sees it, and builds the responses that describe how a
 * request ended. A refused request still yields a task, whose response carries the reason, so the
 * caller handles it like any other answer.
 */
#include "engine/io/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/io/scripted_io.h"
#include "engine/io/url.h"

namespace morvane {
namespace {

// A line break would start a header, or a request, of its own.
bool HasControls(std::string_view text) {
  // The parameter is unsigned because iscntrl is undefined for negative values, which bytes above
  // 127 can be as plain char.
  return std::ranges::any_of(text, [](unsigned char letter) { return std::iscntrl(letter); });
}

// Why the request must not be sent, or nothing.
std::string_view Objection(const HttpRequest& request) {
  if (!IsWebUrl(request.url)) return "Only http and https addresses are fetched";
  for (const auto& [name, value] : request.headers) {
    if (HasControls(name) || HasControls(value)) return "A header holds a control character";
  }
  return Network::Mode() == NetworkMode::Offline ? "The network is switched off" : "";
}

}  // namespace

HttpResponse HttpResponse::Answered(int status, std::string body, std::string contentType) {
  // A 204 leaves the error empty, while a 404 keeps its body and type but gets the error "HTTP
  // status 404".
  const bool succeeded = status >= 200 && status < 300;
  return {status, std::move(body), std::move(contentType),
          succeeded ? "" : fmt::format("HTTP status {}", status)};
}

HttpResponse HttpResponse::Failed(std::string error) {
  return {.error = std::move(error)};
}

HttpResponse HttpResponse::TimedOut() {
  return Failed("The request timed out");
}

HttpResponse HttpResponse::TooLarge(std::size_t sizeLimit) {
  return Failed(fmt::format("The answer is larger than {} bytes", sizeLimit));
}

Task<HttpResponse> Http::Get(const HttpRequest& request) {
  const std::string objection(Objection(request));
  // Even a refusal known at once arrives through a task.
  if (!objection.empty()) return AnswerAfter(0, [objection] { return HttpResponse::Failed(objection); });
  return InstalledOr<IHttpClient, ScriptedHttp>().Get(request);
}

}  // namespace morvane
