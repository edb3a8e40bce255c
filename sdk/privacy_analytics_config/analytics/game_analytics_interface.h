/*
 * Declares the GameAnalytics calls, grouped by kind of event, together with the enums and the
 * progression that they take. Overloads add one optional detail, such as a score, a duration or an
 * error, and the argument's type chooses between them. An implementing class supplies the sending.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/privacy_analytics_config/analytics/analytics_service.h"

namespace morvane::sdk {

// GameAnalytics, with its kinds of event.
class IGameAnalyticsService : public virtual IAnalyticsService {
 public:
  using Text = const std::string&;
  using Data = const EventParameters&;

  // From the widest to the narrowest, such as a world, a level and a phase. Only the first is needed.
  struct Progression {
    // The levels fill from the front: `{"world1", "level3"}` leaves `third` empty.
    std::string first;
    std::optional<std::string> second;
    std::optional<std::string> third;
  };

  // Undefined comes first in this enum and in those below, so a value-initialized one, which is
  // zero, is Undefined.
  enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
  enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };
  enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
  enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
  enum class ResourceFlowType { Undefined, Source, Sink };
  enum class ProgressionStatus { Undefined, Start, Complete, Fail };

  virtual void SendDesignEvent(Text eventName, Data customFields = {}) = 0;
  virtual void SendDesignEvent(Text eventName, float eventValue, Data customFields = {}) = 0;
  // The amount is a whole number here, while SendResourceEvent takes a float.
  virtual void SendBusinessEvent(Text currency, int amount, Text itemType, Text itemId, Text cartType,
                                 Data customFields = {}) = 0;
  virtual void SendErrorEvent(ErrorSeverity severity, Text message, Data customFields = {}) = 0;
  virtual void SendResourceEvent(ResourceFlowType flowType, Text currency, float amount, Text itemType,
                                 Text itemId, Data customFields = {}) = 0;
  virtual void SendAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement,
                           Data customFields = {}) = 0;
  // A scoped enum does not convert to an integer, so an AdError in this position goes to the
  // overload below and a number comes here.
  virtual void SendAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement,
                           int64_t duration, Data customFields = {}) = 0;
  virtual void SendAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement,
                           AdError noAdReason, Data customFields = {}) = 0;
  // The progression is passed by value, so an implementation may move its texts out.
  virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Progression progression,
                                    Data customFields = {}) = 0;
  virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Progression progression, int score,
                                    Data customFields = {}) = 0;
  // The one call here without custom fields. Five texts stand before the revenue and four after
  // it, so check their order with care.
  virtual void SendImpressionEvent(Text adUnitId, Text adUnitFormat, Text networkName, Text placement,
                                   Text creativeId, double revenue, Text countryCode, Text sdkName,
                                   Text sdkVersion, Text rawData) = 0;
};

}  // namespace morvane::sdk
