#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/network.h"

// An outside world that reaches nothing and says what it was told to. Its delays are in the run's real time.
namespace morvane {

// A web on which only the scripted addresses exist.
class ScriptedHttp final : public IHttpClient {
 public:
  // Answers every URL that holds `urlFragment`; the latest matching call wins. The request's limits apply.
  void Answer(std::string urlFragment, HttpResponse response, float delay = 0);
  void Serve(std::string urlFragment, std::string body, float delay = 0);

  Task<HttpResponse> Get(const HttpRequest& request) override;

  std::vector<HttpRequest> requests;

 private:
  // What some URLs answer, and how late.
  struct Rule {
    std::string urlFragment;
    HttpResponse response;
    float delay = 0;
  };

  Rule RuleFor(const HttpRequest& request) const;

  std::vector<Rule> rules;
};

// A network that is reachable, but on which no host is known until there is a `udpServer`.
class ScriptedNetwork final : public INetwork {
 public:
  NetworkReachability Reachability() override { return reachability; }
  Task<std::vector<std::string>> LookUp(const std::string& host) override;
  Task<Datagram> Exchange(const UdpRequest& request) override;

  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  // Stands for every host, and answers after `udpDelay`. What it throws fails the exchange.
  std::function<Datagram(const UdpRequest&)> udpServer;
  float udpDelay = 0;
};

// A device that only notes the URLs it is asked to open.
class ScriptedDevice final : public IDevice {
 public:
  std::string Model() override { return model; }
  std::string OperatingSystem() override { return operatingSystem; }
  std::string LocaleName() override { return localeName; }
  bool OpenUrl(const std::string& url) override;

  std::string model = "Scripted device";
  std::string operatingSystem = "Scripted system";
  std::string localeName = "en_US.UTF-8";
  std::vector<std::string> openedUrls;
};

// All three, which outlive a run, so that a test can script them before a launch and read them after a quit:
// `app.setup.backends.push_back(io.Installer())`.
struct ScriptedIo {
  std::function<void()> Installer() const;

  std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
};

// The run's back end, which is a fresh scripted one if nobody has installed another.
template <class Interface, class Scripted>
Interface& InstalledOr() {
  if (Interface* installed = Backend<Interface>::Find()) return *installed;
  return Backend<Interface>::template Emplace<Scripted>();
}

// A task that ends after the delay, in the next frame at the earliest, with what `work` returns or throws.
template <class Work>
auto AnswerAfter(float delay, Work work) {
  const Promise<std::invoke_result_t<Work&>> promise;
  CallAfter(RealSeconds(delay), [promise, work = std::move(work)] { promise.SetFrom(work); });
  return promise.GetTask();
}

}  // namespace morvane
