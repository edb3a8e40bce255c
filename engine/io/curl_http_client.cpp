/*
 * Runs HTTP requests through one curl multi handle on a single thread. Get builds a Transfer on
 * the caller's thread and puts it in the pump's waiting list; the pump's thread takes it from
 * there, drives it and settles its promise. The mutex guards only the waiting list, since
 * `running` belongs to the thread until it has been joined.
 */
#include "engine/io/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace morvane {
namespace {

constexpr long kMostRedirects = 8;
constexpr int kLongestWaitMilliseconds = 60'000;
constexpr const char* kWebProtocols = "http,https";

// One request, from its options to its response.
class Transfer {
 public:
  Transfer(const HttpRequest& request, Promise<HttpResponse> promise)
      : sizeLimit(request.sizeLimit), promise(std::move(promise)) {
    for (const auto& [name, value] : request.headers) {
      // Appending returns the list's head, which the pointer takes back; curl copies the text, so
      // the temporary string may go.
      headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // Curl reads 0 as no limit, so a limit of 0.0004 seconds, which truncates to 0, becomes 1
    // millisecond.
    Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(request.timeLimit * 1000), 1L));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name lookup that hangs would hold up quitting.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    // Curl keeps this address, so a Transfer must not move in memory; the pump passes around the
    // pointer that owns it.
    Set(CURLOPT_WRITEDATA, this);
  }

  CURL* Handle() const { return handle.get(); }

  // Runs on the pump's thread, and once at most, because a successful response moves the body out.
  void Finish(CURLcode result) { promise.Set(Response(result)); }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(Handle(), option, value);
  }

  // The limit is held against the bytes as they are unpacked, whatever length the server announced. A length
  // within it is taken as the size to expect, so that the body is not grown to twice what it needs.
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // With a limit of 1000 and 900 bytes stored, 100 more fit but 200 stop the transfer with
    // CURLE_WRITE_ERROR, which Response tells apart by status.
    if (transfer.body.size() + count > transfer.sizeLimit) return CURL_WRITEFUNC_ERROR;
    if (transfer.body.empty()) {
      // Stays negative when the server announced no length; then nothing is reserved.
      curl_off_t announced = -1;
      curl_easy_getinfo(transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      if (announced > 0 && static_cast<std::size_t>(announced) <= transfer.sizeLimit)
        transfer.body.reserve(static_cast<std::size_t>(announced));
    }
    transfer.body.append(bytes, count);
    return count;
  }

  HttpResponse Response(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    // The page of an error counts as the error, however large it is.
    if (result == CURLE_WRITE_ERROR) {
      return status >= 300 ? HttpResponse::Answered(static_cast<int>(status), {})
                           : HttpResponse::TooLarge(sizeLimit);
    }
    if (result == CURLE_OPERATION_TIMEDOUT) return HttpResponse::TimedOut();
    if (result != CURLE_OK) return HttpResponse::Failed(curl_easy_strerror(result));

    const char* contentType = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_TYPE, &contentType);
    // An error status such as 404 gets here too, since curl reports a completed exchange as
    // CURLE_OK.
    return HttpResponse::Answered(static_cast<int>(status), std::move(body), contentType ? contentType : "");
  }

  // Curl uses this list without copying it. Being declared before the handle, it is freed after
  // it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  std::size_t sizeLimit;
  Promise<HttpResponse> promise;
  std::string body;
};

}  // namespace

// The thread that drives every transfer.
class CurlHttpClient::Pump {
 public:
  ~Pump() {
    thread.request_stop();
    // Without the wakeup, the join could wait until the poll times out, up to a minute.
    curl_multi_wakeup(multi.get());
    thread.join();
    // Each handle must leave the multi handle before its Transfer cleans it up.
    for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi.get(), handle);
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(transfer));
    // The wakeup may come from another thread, unlike adding a handle, which is left to the pump's
    // own thread. One sent before the poll begins makes that poll return at once, so no request is
    // left lying.
    curl_multi_wakeup(multi.get());
  }

 private:
  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      StartWaiting();
      int unfinished = 0;
      curl_multi_perform(multi.get(), &unfinished);
      FinishDone();
      curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }
  }

  void StartWaiting() {
    const std::scoped_lock lock(mutex);
    for (std::unique_ptr<Transfer>& transfer : waiting) {
      CURL* handle = transfer->Handle();
      curl_multi_add_handle(multi.get(), handle);
      running[handle] = std::move(transfer);
    }
    waiting.clear();
  }

  void FinishDone() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
      // The message is no longer valid once its handle is removed, so the handle is copied out and
      // the result used first.
      CURL* handle = message->easy_handle;
      running.at(handle)->Finish(message->data.result);
      curl_multi_remove_handle(multi.get(), handle);
      running.erase(handle);
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> waiting;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  // Declared last, because the thread starts at once and uses the members above.
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

Task<HttpResponse> CurlHttpClient::Get(const HttpRequest& request) {
  if (!pump) {
    // Must come before the first Transfer, whose construction already creates a curl handle.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    pump = std::make_unique<Pump>();
  }
  Promise<HttpResponse> promise;
  pump->Add(std::make_unique<Transfer>(request, promise));
  return promise.GetTask();
}

}  // namespace morvane
