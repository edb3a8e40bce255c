/*
 * Answers HTTP requests on the loopback address from its own thread, with replies that a test sets
 * for each path. The test's thread and the server's meet in `State`, where one mutex guards the
 * replies, the noted requests and the closing flag. A condition variable wakes requests that are
 * being kept waiting, either when their path is released or when the server closes.
 */
#include "tests/loopback/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace morvane {
namespace {

constexpr const char* kAddress = "127.0.0.1";

LoopbackServer::Request Noted(const httplib::Request& request) {
  LoopbackServer::Request noted{.path = request.path};
  for (const auto& [name, value] : request.headers) {
    std::string lowered = name;
    // HTTP header names ignore case, so one spelling lets tests look them up directly. The letter
    // is taken as unsigned because `tolower` is undefined for negative values. If a name comes
    // twice, the later value replaces the earlier.
    std::ranges::transform(name, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    noted.headers[lowered] = value;
  }
  return noted;
}

}  // namespace

// What the test's thread shares with the server's.
struct LoopbackServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before any waiting, so a test can see that a request has arrived while its answer is
    // still held back.
    requests.push_back(Noted(request));
    // A copy, so a reply set anew during the wait does not change what this request gets.
    const Reply reply = replies.contains(request.path) ? replies.at(request.path) : Reply{.status = 404};
    if (reply.hangs) changed.wait(lock, [this] { return closing; });
    // Looks at the stored reply each time it wakes, since the copy would stay held forever.
    // Waiting gives up the mutex, which lets `Release` and the destructor get in.
    if (reply.held) changed.wait(lock, [&] { return closing || !replies.at(request.path).held; });

    response.status = reply.status;
    if (reply.cutOff) {
      // The full size is announced, but the provider writes half and then reports failure, which
      // ends the connection. Of 10 bytes, 5 are sent. The body is captured by value because the
      // provider runs after this method has returned.
      response.set_content_provider(reply.body.size(), reply.contentType.c_str(),
                                    [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                    });
    } else {
      response.set_content(reply.body, reply.contentType);
    }
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  }

  std::mutex mutex;
  std::condition_variable changed;
  bool closing = false;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;

  httplib::Server server;
  int port = 0;
  // Declared last, so it would be destroyed, and with that joined, before the server it runs.
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  // A proxy that the machine has set must not be asked for this server.
  setenv("no_proxy", kAddress, 1);

  httplib::Server& server = state->server;
  // A connection that is kept open would hold up the destructor.
  server.set_keep_alive_max_count(1);
  server.Get(".*", std::bind_front(&State::Handle, state.get()));
  // Binding happens here and not on the thread, so the port is known, and a failure can be thrown,
  // before the constructor returns.
  state->port = server.bind_to_any_port(kAddress);
  if (state->port <= 0) throw std::runtime_error("No loopback port is free");

  state->thread = std::jthread([&server] { server.listen_after_bind(); });
  // It cannot be stopped until it runs.
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::scoped_lock lock(state->mutex);
    // Set under the mutex, so a request about to wait cannot miss it. The steps below depend on
    // their order: waiting requests are woken, the server is stopped, and only then can its thread
    // be joined.
    state->closing = true;
  }
  state->changed.notify_all();
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state->mutex);
  // Replaces an earlier reply for the same path, for requests that come in from now on.
  state->replies[path] = std::move(reply);
  return Url(path);
}

void LoopbackServer::Release(const std::string& path) {
  {
    const std::scoped_lock lock(state->mutex);
    // Throws for a path that was never served. A reply that hangs is not freed by this, as it
    // waits for closing alone.
    state->replies.at(path).held = false;
  }
  state->changed.notify_all();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", kAddress, state->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state->mutex);
  // Returns a copy made under the lock, so the caller can go through it while more requests come
  // in.
  return state->requests;
}

}  // namespace morvane
