#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/graphics/image.h"
#include "engine/scene/template.h"

namespace morvane::platform {

// One of the made-up products that the test ads are for.
struct HouseAd {
  void Describe(Fields& fields);

  std::string name;
  std::string slogan;
  Image picture;
  Color color;
  Template sketch;  // What a full-screen ad acts out.
};

// How the local mediation serves one ad unit.
struct LocalAdUnit {
  void Describe(Fields& fields);

  float fill = 1;            // The share of loads that find an ad.
  float displayFailure = 0;  // The share of full-screen shows that fail.
  float latency = 0;         // The real seconds that a load takes.
  double revenue = 0;        // What an impression pays at least, in US dollars.
  double revenueSpread = 0;  // And at most this much more.
  std::string network = "Local";
};

// What `LocalMax` serves, and how it looks. Times are in real seconds.
class LocalMaxConfig final : public Asset {
 public:
  static constexpr const char* kPath = "Config/LocalMaxConfig";

  void Describe(Fields& fields) override;

  std::map<std::string, LocalAdUnit> units;
  std::vector<HouseAd> houseAds;

  float startLatency = 0.2f;
  float closeDelay = 1;
  float rewardedLength = 5;
  float refreshInterval = 30;  // How long a view shows one ad.

  Template banner;
  Template mrec;
  Template fullScreen;
  Template debugger;
};

}  // namespace morvane::platform
