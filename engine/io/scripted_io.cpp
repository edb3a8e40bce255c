/*
 * Plays the web, the network and the device from what has been scripted. A request is recorded,
 * matched against the rules, held to its own limits and then answered through `AnswerAfter`.
 */
#include "engine/io/scripted_io.h"

#include <algorithm>

namespace morvane {

void ScriptedHttp::Answer(std::string urlFragment, HttpResponse response, float delay) {
  // Inserting at the front makes the newest rule the first that the search in `RuleFor` meets.
  rules.insert(rules.begin(), {std::move(urlFragment), std::move(response), delay});
}

void ScriptedHttp::Serve(std::string urlFragment, std::string body, float delay) {
  constexpr int kOk = 200;
  Answer(std::move(urlFragment), HttpResponse::Answered(kOk, std::move(body)), delay);
}

Task<HttpResponse> ScriptedHttp::Get(const HttpRequest& request) {
  // Recorded before matching, so requests that no rule answers are listed too.
  requests.push_back(request);
  const Rule rule = RuleFor(request);
  return AnswerAfter(rule.delay, [response = rule.response] { return response; });
}

ScriptedHttp::Rule ScriptedHttp::RuleFor(const HttpRequest& request) const {
  const auto rule = std::ranges::find_if(
      rules, [&](const Rule& each) { return request.url.find(each.urlFragment) != std::string::npos; });
  if (rule == rules.end()) return {.response = HttpResponse::Failed("The host is unknown")};
  // With a limit of 30, a rule delayed by 40 times out after 30, while one delayed by exactly 30
  // still answers.
  if (rule->delay > request.timeLimit)
    return {.response = HttpResponse::TimedOut(), .delay = request.timeLimit};
  if (rule->response.body.size() > request.sizeLimit)
    return {.response = HttpResponse::TooLarge(request.sizeLimit), .delay = rule->delay};
  return *rule;
}

Task<std::vector<std::string>> ScriptedNetwork::LookUp(const std::string& host) {
  // Whether the host is known is settled at the call, not when the task ends.
  return AnswerAfter(0, [host, known = udpServer != nullptr] {
    if (!known) throw NetworkError("Could not look up " + host);
    return std::vector<std::string>{"127.0.0.1"};
  });
}

Task<Datagram> ScriptedNetwork::Exchange(const UdpRequest& request) {
  const bool answers = udpServer && udpDelay <= request.timeLimit;
  // The server is copied, so replacing `udpServer` does not change an exchange under way.
  return AnswerAfter(answers ? udpDelay : request.timeLimit, [request, answers, server = udpServer] {
    if (!answers) throw NetworkError(request.address + " did not answer in time");
    return server(request);
  });
}

bool ScriptedDevice::OpenUrl(const std::string& url) {
  openedUrls.push_back(url);
  return true;
}

std::function<void()> ScriptedIo::Installer() const {
  // The copy shares ownership of the three objects, so the installer still works after this struct
  // is gone.
  return [*this] {
    Backend<IHttpClient>::Install(http);
    Backend<INetwork>::Install(network);
    Backend<IDevice>::Install(device);
  };
}

}  // namespace morvane
