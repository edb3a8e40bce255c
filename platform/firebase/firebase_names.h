/*
 * Holds the texts to pass to IFirebaseAnalytics: an Event constant as the name given to LogEvent,
 * and a Parameter constant as the name of a FirebaseParameter. Firebase matches these names letter
 * by letter, so a changed spelling would be counted as a custom event or parameter and drop out of
 * the ready-made reports.
 */
#pragma once

// The names of the events and parameters that Firebase Analytics has reports for.
namespace morvane::platform::firebase {

// These are pointers to characters, so comparing two of them with == compares addresses; turn one
// side into a std::string or std::string_view to compare the text.
inline constexpr const char* EventAdImpression = "ad_impression";
inline constexpr const char* EventAppOpen = "app_open";
inline constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* EventLevelEnd = "level_end";
inline constexpr const char* EventLevelStart = "level_start";
inline constexpr const char* EventLevelUp = "level_up";
inline constexpr const char* EventScreenView = "screen_view";
inline constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* EventTutorialBegin = "tutorial_begin";
inline constexpr const char* EventTutorialComplete = "tutorial_complete";

inline constexpr const char* ParameterAdFormat = "ad_format";
inline constexpr const char* ParameterAdPlatform = "ad_platform";
inline constexpr const char* ParameterAdSource = "ad_source";
inline constexpr const char* ParameterAdUnitName = "ad_unit_name";
inline constexpr const char* ParameterCharacter = "character";
inline constexpr const char* ParameterCurrency = "currency";
inline constexpr const char* ParameterItemName = "item_name";
inline constexpr const char* ParameterLevel = "level";
inline constexpr const char* ParameterLevelName = "level_name";
inline constexpr const char* ParameterScreenClass = "screen_class";
inline constexpr const char* ParameterScreenName = "screen_name";
inline constexpr const char* ParameterSuccess = "success";
// An amount of money needs ParameterCurrency beside it, or Firebase cannot count it as revenue.
inline constexpr const char* ParameterValue = "value";
inline constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";

}  // namespace morvane::platform::firebase
