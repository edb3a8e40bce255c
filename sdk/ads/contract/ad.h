#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/ads/contract/ad_records.h"

namespace morvane::sdk {

// One ad of one format. A mediation service implements this, and so does the facade that the module puts in
// front of it. Every call and every event belongs to the main thread.
class IAd : public Object {
 public:
  // Whether it can serve at all.
  virtual bool Enabled() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool IsLoading() const = 0;
  virtual bool IsShowing() const = 0;

  // The last records.
  virtual AdRecord Data() const = 0;
  virtual AdRevenueRecord RevenueData() const = 0;
  virtual AdErrorRecord ErrorData() const = 0;

  virtual void Initialize() = 0;

  // The answer is `Loaded` or `FailedToLoad`.
  virtual void Load() = 0;

  // The tag names the placement in reports, and may be empty.
  virtual void Show(const std::string& adTag) = 0;

  Event<> FailedToLoad;
  Event<> Loaded;
  Event<> LoadedStatusChanged;
  Event<const AdRecord&> Shown;
  Event<> Clicked;

  // The record of a freshly loaded ad is complete.
  Event<const AdRecord&> AdDataObtained;

  // Once for each paid impression.
  Event<const AdRecord&, const AdRevenueRecord&> RevenueDataObtained;
  Event<const AdRecord&, const AdErrorRecord&> ErrorDataObtained;
};

// An interstitial, a rewarded video or an app-open ad.
class IAdFullScreen : public IAd {
 public:
  Event<> FailedToShow;

  // False only for a rewarded video that did not earn its reward.
  Event<bool> Closed;
};

// A banner or a medium rectangle, which stays on the screen in a view.
class IAdPartialScreen : public IAd {
 public:
  // Whether the view is gone, so that the ad must be loaded anew.
  virtual bool IsDestroyed() const = 0;

  // Takes the view off the screen and keeps it loaded.
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  Event<> Hidden;
  Event<> Destroyed;
};

// A format whose shows keep a distance from each other.
class IAdCapHandler {
 public:
  virtual ~IAdCapHandler() = default;

  bool IsCapped() const { return Cooldown() > 0; }

  // The seconds until `NextShowTime`; negative once it has passed.
  virtual double Cooldown() const = 0;

  // In UTC. It outlasts the run.
  virtual DateTime NextShowTime() const = 0;
  virtual void SetNextShowTime(DateTime time) = 0;

  // A show was refused, or has failed, while the cooldown runs.
  Event<> Capped;
};

// A format that tries again when a load fails.
class IAdLoadRetryHandler {
 public:
  virtual ~IAdLoadRetryHandler() = default;

  // The retries since the last successful load.
  virtual int RetryAttempt() const = 0;
  virtual void SetRetryAttempt(int attempt) = 0;
};

}  // namespace morvane::sdk
