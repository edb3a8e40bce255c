/*
 * Holds the plain data exchanged with the Adjust SDK: the settings and callbacks handed over at
 * the start, and the attribution and responses that come back through those callbacks. Nothing
 * here has behaviour; the defaults apply to whatever the caller leaves unset.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace morvane::platform {

// Counts up from 1, so Info is 4 and Suppress is 7.
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
enum class AdjustEnvironment { Sandbox, Production };

// Which campaign brought the player to the game.
struct AdjustAttribution {
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
  std::string costType;
  // Unset means that no cost is known, which differs from a cost of zero.
  std::optional<double> costAmount;
  std::string costCurrency;
  std::string fbInstallReferrer;
};

// The server's answer to a session or an event.
struct AdjustResponse {
  std::optional<std::string> message;
  std::optional<std::string> timestamp;
  std::optional<std::string> adid;
  std::optional<std::string> eventToken;
  std::optional<std::string> callbackId;
  std::optional<std::string> jsonResponse;
  bool willRetry = false;
};

// What Adjust starts with. Its callbacks may come on any thread.
struct AdjustConfig {
  std::string appToken;
  // A configuration that does not choose counts as production, so a test run must set Sandbox
  // itself.
  AdjustEnvironment environment = AdjustEnvironment::Production;
  bool allowSuppressLogLevel = false;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  std::string defaultTracker;
  bool needsCost = false;
  bool preinstallTracking = false;
  std::string preinstallFilePath;
  bool adServicesInfoReading = true;
  bool idfaInfoReading = true;
  bool coppaCompliant = false;
  bool playStoreKidsApp = false;
  bool linkMe = false;
  bool skAdNetworkHandling = true;
  std::string facebookAppId;

  // Each callback may be left empty. Calling an empty std::function throws, so test it first, as
  // LocalAdjust does.
  std::function<void(AdjustResponse)> eventSuccess;
  std::function<void(AdjustResponse)> eventFailure;
  std::function<void(AdjustResponse)> sessionSuccess;
  std::function<void(AdjustResponse)> sessionFailure;
  std::function<void(std::string)> deferredDeeplink;
  std::function<void(AdjustAttribution)> attributionChanged;
};

}  // namespace morvane::platform
