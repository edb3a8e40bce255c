/*
 * Fills in the engine analytics interface with sends that do nothing but warn. Start, readiness
 * and the plain SendCustom come from NullAnalyticsService, which also registers the single
 * instance with the module on load. A caller can therefore use the interface without asking
 * whether the real integration is there.
 */
#pragma once

#include "sdk/privacy_analytics_config/analytics/engine_analytics_interface.h"
#include "sdk/privacy_analytics_config/services/null_analytics_service.h"

namespace morvane::sdk {

// Stands where the engine's own analytics would.
class NullEngineAnalyticsService final
    : public NullAnalyticsService<NullEngineAnalyticsService, IEngineAnalyticsService> {
 public:
  NullEngineAnalyticsService() : NullAnalyticsService("engine", InitializationResult::Initialized) {}

  // The parameters have no names because their values are dropped. `override` turns a changed
  // signature in the interface into a compile error here.
  void SendGameStart(Data) override { Warn(); }
  void SendGameOver(Index, Text, Data) override { Warn(); }
  void SendLevelStart(Index, Text, Data) override { Warn(); }
  void SendLevelEnd(Index, Text, Data) override { Warn(); }
  void SendLevelFail(Index, Text, Data) override { Warn(); }
  void SendLevelQuit(Index, Text, Data) override { Warn(); }
  void SendLevelSkip(Index, Text, Data) override { Warn(); }
  void SendLevelUp(Index, Text, Data) override { Warn(); }
  void SendScreenView(Text, Data) override { Warn(); }
  void SendCutSceneStart(Text, Data) override { Warn(); }
  void SendCutSceneSkip(Text, Data) override { Warn(); }
  void SendFirstInteraction(Text, Data) override { Warn(); }
  void SendTutorialBegin(Text, Data) override { Warn(); }
  void SendTutorialStep(Index, Text, Data) override { Warn(); }
  void SendTutorialEnd(Text, Data) override { Warn(); }
  void SendTutorialSkip(Text, Data) override { Warn(); }
  void SendNotificationEnable(Data) override { Warn(); }
  void SendNotificationClick(Text, Data) override { Warn(); }
  void SendChatMsgSent(Data) override { Warn(); }
  void SendAchievementUnlocked(Text, Data) override { Warn(); }
  void SendAchievementStep(Index, Text, Data) override { Warn(); }
  void SendUserSignUp(Text, Data) override { Warn(); }
  // The warning names the vendor and not the event, so the log does not show which send was
  // called.
  void SendSocialShare(Text, Text, Text, Text, Data) override { Warn(); }
  void SendSocialAccept(Text, Text, Text, Text, Data) override { Warn(); }
  void SendAdOffer(bool, Text, Text, Data) override { Warn(); }
  void SendAdStart(bool, Text, Text, Data) override { Warn(); }
  void SendAdComplete(bool, Text, Text, Data) override { Warn(); }
  void SendAdSkip(bool, Text, Text, Data) override { Warn(); }
  void SendPostAdAction(bool, Text, Text, Data) override { Warn(); }
  void SendStoreOpen(Text, Data) override { Warn(); }
  void SendStoreItemClick(Text, Text, Text, Data) override { Warn(); }
  // Purchases are dropped like the rest: price and receipt details do not reach the log either.
  void SendIapTransaction(Text, float, Text, Text, Text, Text, Data) override { Warn(); }
  void SendItemAcquired(Text, Text, float, Text, Text, Text, Text, Data) override { Warn(); }
};

}  // namespace morvane::sdk
