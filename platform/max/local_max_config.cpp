/*
 * Binds the fields of the config asset to their names and says which must be present. Optional
 * ones keep the defaults from the header when they are left out.
 */
#include "platform/max/local_max_config.h"

namespace morvane::platform {
namespace {

void DescribeShare(Fields& fields, std::string_view name, float& share) {
  // Both ends are allowed: 0 and 1 pass, while 1.2 is reported. The check refers to the field
  // itself and so judges the value it holds when the check runs.
  fields.Optional(name, share).Check([&share] {
    return share < 0 || share > 1 ? "must be from 0 to 1" : "";
  });
}

}  // namespace

void HouseAd::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Required("slogan", slogan);
  fields.Required("picture", picture);
  fields.Required("color", color);
  fields.Required("sketch", sketch);
}

void LocalAdUnit::Describe(Fields& fields) {
  // An entry that names no values still describes a working unit: it has a fill of 1, no latency
  // and no revenue.
  DescribeShare(fields, "fill", fill);
  DescribeShare(fields, "displayFailure", displayFailure);
  fields.Optional("latency", latency);
  fields.Optional("revenue", revenue);
  fields.Optional("revenueSpread", revenueSpread);
  fields.Optional("network", network);
}

void LocalMaxConfig::Describe(Fields& fields) {
  fields.Required("units", units);
  fields.Required("houseAds", houseAds);
  fields.Optional("startLatency", startLatency);
  fields.Optional("closeDelay", closeDelay);
  fields.Optional("rewardedLength", rewardedLength);
  fields.Optional("refreshInterval", refreshInterval);
  fields.Required("banner", banner);
  fields.Required("mrec", mrec);
  fields.Required("fullScreen", fullScreen);
  fields.Required("debugger", debugger);
}

}  // namespace morvane::platform
