#pragma once

#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/module_debugger.h"

namespace morvane::sdk {

// The names of one format's rows, as the panel shows them. A name left empty is a row that the format lacks.
struct FormatRowNames {
  std::string_view retryAttempt;
  std::string_view isLoading;
  std::string_view isLoaded;
  std::string_view isShowing;
  std::string_view isCapped;
  std::string_view cooldown;
  std::string_view nextShowTime;

  // Of the last records.
  std::string_view source;
  std::string_view revenue;
  std::string_view loadingDuration;
  std::string_view waterfallLatency;
  std::string_view id;
  std::string_view tag;
  std::string_view creativeId;
  std::string_view ecpm;
  std::string_view ecpmInDollar;
  std::string_view ecpmEventThresholds;
  std::string_view cumulativeRevenueEventThresholds;

  // Buttons.
  std::string_view load;
  std::string_view show;
  std::string_view hide;
  std::string_view destroy;
};

// The advertising rows of the debug console. Each format has a hundred sort priorities to itself.
class KestraneDebugger final : public ModuleDebugger<KestraneDebugger, Kestrane> {
 private:
  // One format's place in the panel, and the last records that its facade has passed on.
  struct Section {
    int priority = 0;
    const FormatRowNames& names;
    AdRecord dto;
    AdRevenueRecord revenueDto;
  };

  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;

  void Capture(Section& section, IAd& ad);
  void AddBannerRows();
  void AddInterstitialRows();
  void AddRewardedVideoRows();
  void AddAppOpenRows();
  void AddMrecRows();
  void AddGeneralRows();

  // The three rows of the state begin at `stateOffset`.
  template <class Facade>
  void AddFacadeRows(const Section& section, Facade& ad, int stateOffset, const RevenueEvents& events);
  void AddRecordRows(const Section& section);
  void AddCapRows(const Section& section, CappedFacade& ad);
  void AddViewButtons(const Section& section, PartialScreenFacade& ad);
  void AddShowButton(const Section& section, IAd& ad);
  void AddRow(std::string_view name, auto get, int priority) {
    AddOptionalView(std::string(name), std::move(get), nullptr, priority);
  }

  template <class T>
  void AddSetting(std::string name, T KestraneConfig::* setting, int priority);

  static const FormatRowNames kBannerRows;
  static const FormatRowNames kInterstitialRows;
  static const FormatRowNames kRewardedVideoRows;
  static const FormatRowNames kAppOpenRows;
  static const FormatRowNames kMrecRows;

  Section bannerSection{.priority = 100, .names = kBannerRows};
  Section interstitialSection{.priority = 200, .names = kInterstitialRows};
  Section rewardedVideoSection{.priority = 300, .names = kRewardedVideoRows};
  Section appOpenSection{.priority = 400, .names = kAppOpenRows};
  Section mrecSection{.priority = 500, .names = kMrecRows};
  std::string testTag;
};

}  // namespace morvane::sdk
