#pragma once

#include <cstdint>
#include <string>

namespace morvane::platform {

enum class MaxFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };

// Where on the screen a banner or a medium rectangle goes.
enum class MaxViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

constexpr bool IsInTopRow(MaxViewPosition position) {
  return position >= MaxViewPosition::TopLeft && position <= MaxViewPosition::TopRight;
}

constexpr bool IsInBottomRow(MaxViewPosition position) {
  return position >= MaxViewPosition::BottomLeft && position <= MaxViewPosition::BottomRight;
}

// How the SDK's start went.
struct MaxSdkConfiguration {
  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

  bool isSuccessfullyInitialized = false;
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
  std::string countryCode;
};

// One ad, as the SDK knows it.
struct MaxAdInfo {
  std::string ToString() const;

  std::string adUnitId;
  std::string format;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeId;
  double revenue = 0;                 // In US dollars.
  std::int64_t waterfallLatency = 0;  // In milliseconds.
};

// Why an ad was not loaded or not displayed.
struct MaxError {
  std::string ToString() const;

  int code = 0;
  std::string message;
};

// What watching a rewarded ad has earned.
struct MaxReward {
  std::string ToString() const;

  std::string label;
  int amount = 0;
};

}  // namespace morvane::platform
