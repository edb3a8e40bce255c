/*
 * Imitates the bidding service, with one Request object for each bid. LoadAd passes the question
 * to the script, and the answer comes back through Answer, which raises one of the two events
 * unless the request has been destroyed.
 */
#include "platform/aps/local_aps.h"

#include <atomic>

#include "engine/core/log.h"

namespace morvane::platform {

// Keeps itself alive until it has answered.
class LocalAps::Request final : public IApsAdRequest, public std::enable_shared_from_this<Request> {
 public:
  Request(LocalAps& aps, std::string_view kind, ApsAdSize size, const std::string& slotId)
      : aps(aps),
        slotId(slotId),
        subject(fmt::format("{}x{} {} in slot '{}'", size.width, size.height, kind, slotId)) {}

  void LoadAd() override {
    if (aps.settings.logging) Log::Info("Local bidder: asked for a {}", subject);
    // Judged when the ad is asked for, so an application id set afterwards does not help this
    // request.
    const bool known = !aps.settings.appId.empty() && !slotId.empty();
    aps.script.Answer("bid " + slotId,
                      [self = shared_from_this(), known](bool ok) { self->Answer(ok && known); });
  }

  void DestroyFetchManager() override { destroyed = true; }

 private:
  void Answer(bool bids) const {
    if (destroyed) return;
    if (bids) return onSuccess.Raise("Local bid for a " + subject);
    onFailure.Raise("No local bid for a " + subject);
  }

  LocalAps& aps;
  const std::string slotId;
  const std::string subject;
  // Atomic because the answer may come on another thread than the destroying call.
  std::atomic<bool> destroyed = false;
};

std::shared_ptr<IApsAdRequest> LocalAps::NewBannerRequest(ApsAdSize size, const std::string& slotId) {
  return std::make_shared<Request>(*this, "banner", size, slotId);
}

std::shared_ptr<IApsAdRequest> LocalAps::NewVideoRequest(ApsAdSize size, const std::string& slotId) {
  return std::make_shared<Request>(*this, "video", size, slotId);
}

}  // namespace morvane::platform
