#pragma once

#include "sdk/ads/kestrane.h"
#include "sdk/foundation/framework/module_debugger.h"

namespace morvane::sdk {

// The advertising rows of the debug console. Each format has a hundred sort priorities to itself.
class KestraneDebugger final : public ModuleDebugger<KestraneDebugger, Kestrane> {
 private:
  // One format's place in the panel, and the last records that its facade has passed on.
  struct Section {
    int priority = 0;
    std::string settingsPrefix;
    std::string prefix;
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

  template <class T>
  void AddSetting(std::string name, T KestraneConfig::* setting, int priority);

  Section banner{.priority = 100, .settingsPrefix = "Banner", .prefix = "Banner"};
  Section interstitial{.priority = 200, .settingsPrefix = "Interstitial", .prefix = "Interstitial"};
  Section rewardedVideo{.priority = 300, .settingsPrefix = "RewardedVideo", .prefix = "RewardedVideo"};
  Section appOpen{.priority = 400, .settingsPrefix = "AppOpen"};
  Section mrec{.priority = 500, .settingsPrefix = "Mrec", .prefix = "Mrec"};
  std::string testTag;
};

}  // namespace morvane::sdk
