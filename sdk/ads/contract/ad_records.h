#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/date_time.h"

namespace morvane::sdk {

enum class AdOpError { Unspecified, Load, Display, RevenueDuplicate };
enum class AdAction { Unknown, Loaded, Shown, Watched, Aborted, Clicked, Requested };

// One loaded ad. Its service makes the record when the load starts, and fills it as the answers come.
struct AdDTO {
  AdDTO();

  // In seconds, and 0 until the load has ended.
  double LoadingDuration() const { return ToSeconds(endLoadingTime - startLoadingTime); }

  // From what one impression pays, in US dollars.
  void SetEcpm(double revenue);

  std::string ToString() const;

  std::string uid;  // Tells this load from all others.
  std::string id;   // The ad unit.
  std::string format;
  std::string tag;
  std::string mediationSource;
  std::string source;  // The network that served the ad.
  std::string creativeId;
  std::string country;
  DateTime startLoadingTime;
  DateTime endLoadingTime;
  std::int64_t waterfallLatency = 0;  // In milliseconds.
  std::string networkPlacement;
  std::string rawData;
  double ecpm = 0;  // In US cents for a thousand impressions.
};

// What one impression paid.
class AdRevenueDTO {
 public:
  // In US dollars.
  double Revenue() const { return revenue; }
  void SetRevenue(double dollars);

  // In US cents for a thousand impressions.
  double Ecpm() const { return ecpm; }
  void SetEcpm(double cents);
  double EcpmInDollar() const;

 private:
  double revenue = 0;
  double ecpm = 0;
};

// One failure.
struct AdErrorDTO {
  std::string ToString() const;

  std::string reason;
  AdOpError opType = AdOpError::Unspecified;
};

// The records as they are handed out. Any of them may be null: before the first load, or from a service that
// keeps none.
using AdRecord = std::shared_ptr<const AdDTO>;
using AdRevenueRecord = std::shared_ptr<const AdRevenueDTO>;
using AdErrorRecord = std::shared_ptr<const AdErrorDTO>;

}  // namespace morvane::sdk
