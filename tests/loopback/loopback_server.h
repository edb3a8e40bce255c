#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

// A real HTTP server on a free port of 127.0.0.1. A path that has no reply is a 404. To reach it, a test puts
// `CurlHttpClient` in place and waits with `app.WaitFor`.
class LoopbackServer {
 public:
  // What one path answers.
  struct Reply {
    std::string body;
    int status = 200;
    std::string contentType = "text/plain";
    std::map<std::string, std::string> headers;
    // Never answers while the server lives.
    bool hangs = false;
    // Answers once `Release` is called for the path.
    bool held = false;
    // Announces the whole body, and hangs up after half of it.
    bool cutOff = false;
  };

  // A request that came in. The header names are in lower case.
  struct Request {
    std::string path;
    std::map<std::string, std::string> headers;
  };

  LoopbackServer();
  ~LoopbackServer();

  // Returns the path's URL.
  std::string Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path) const;
  // Lets the held reply of the path answer, the requests that wait for it and those that come later.
  void Release(const std::string& path);
  std::vector<Request> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace morvane
