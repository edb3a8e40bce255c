#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace morvane::platform {

enum class ApsMraidPolicy { AutoDetect, Mopub, Dfp, Custom, None };
enum class ApsAdNetwork { Unknown, Max };

// The size of ad that a bid is for.
struct ApsAdSize {
  int width = 0;
  int height = 0;
};

// One request for a bid. It answers through one of its events, on any thread.
class IApsAdRequest {
 public:
  virtual ~IApsAdRequest() = default;

  virtual void LoadAd() = 0;

  // No answer comes after this.
  virtual void DestroyFetchManager() = 0;

  // With the bid or the error, in the form that the mediation SDK takes.
  Event<const std::string&> onSuccess;
  Event<const std::string&> onFailure;
};

// Amazon Publisher Services, which bids for an ad before the mediation SDK loads it. For the main thread.
class IAps {
 public:
  virtual ~IAps() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual void EnableTesting(bool on) = 0;
  virtual void EnableLogging(bool on) = 0;
  virtual void UseGeoLocation(bool on) = 0;
  virtual void SetMraidPolicy(ApsMraidPolicy policy) = 0;
  virtual void SetAdNetworkInfo(ApsAdNetwork network) = 0;
  virtual void SetMraidSupportedVersions(const std::vector<std::string>& versions) = 0;

  virtual std::shared_ptr<IApsAdRequest> NewBannerRequest(ApsAdSize size, const std::string& slotId) = 0;
  virtual std::shared_ptr<IApsAdRequest> NewVideoRequest(ApsAdSize size, const std::string& slotId) = 0;
};

}  // namespace morvane::platform
