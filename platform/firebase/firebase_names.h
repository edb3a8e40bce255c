#pragma once

// The names of the events and parameters that Firebase Analytics has reports for.
namespace morvane::platform::firebase {

inline constexpr const char* kEventAdImpression = "ad_impression";
inline constexpr const char* kEventAppOpen = "app_open";
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventTutorialBegin = "tutorial_begin";
inline constexpr const char* kEventTutorialComplete = "tutorial_complete";

inline constexpr const char* kParameterAdFormat = "ad_format";
inline constexpr const char* kParameterAdPlatform = "ad_platform";
inline constexpr const char* kParameterAdSource = "ad_source";
inline constexpr const char* kParameterAdUnitName = "ad_unit_name";
inline constexpr const char* kParameterCharacter = "character";
inline constexpr const char* kParameterCurrency = "currency";
inline constexpr const char* kParameterItemName = "item_name";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterScreenClass = "screen_class";
inline constexpr const char* kParameterScreenName = "screen_name";
inline constexpr const char* kParameterSuccess = "success";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";

}  // namespace morvane::platform::firebase
