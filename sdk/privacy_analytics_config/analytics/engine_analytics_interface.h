/*
 * Declares the engine analytics calls as pure virtual methods, so a sender depends on this
 * interface and an implementing class supplies the sending. The virtual base gives a class that
 * also implements another analytics interface a single IAnalyticsService part. Texts and event
 * data arrive by const reference, and the default event data is a temporary that dies when the
 * calling expression ends. An implementation that sends later must therefore copy what it needs.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/privacy_analytics_config/analytics/analytics_service.h"

namespace morvane::sdk {

// The engine's own analytics, with its standard events.
class IEngineAnalyticsService : public virtual IAnalyticsService {
 public:
  using Text = const std::string&;
  using Index = std::optional<int>;
  using Data = const EventParameters&;

  // A default argument comes from the static type at the call. An override called through its own
  // class has the default only if it repeats `= {}`.
  virtual void SendGameStart(Data eventData = {}) = 0;
  // An index of `std::nullopt` means that no number is given, which differs from 0: an
  // implementation must test the optional before reading it.
  virtual void SendGameOver(Index index, Text name, Data eventData = {}) = 0;
  virtual void SendLevelStart(Index index, Text name, Data eventData = {}) = 0;
  virtual void SendLevelEnd(Index index, Text name, Data eventData = {}) = 0;
  virtual void SendLevelFail(Index levelIndex, Text name, Data eventData = {}) = 0;
  virtual void SendLevelQuit(Index levelIndex, Text name, Data eventData = {}) = 0;
  virtual void SendLevelSkip(Index levelIndex, Text name, Data eventData = {}) = 0;
  virtual void SendLevelUp(Index levelIndex, Text name, Data eventData = {}) = 0;
  virtual void SendScreenView(Text name, Data eventData = {}) = 0;
  virtual void SendCutSceneStart(Text name, Data eventData = {}) = 0;
  virtual void SendCutSceneSkip(Text name, Data eventData = {}) = 0;
  virtual void SendFirstInteraction(Text actionId, Data eventData = {}) = 0;
  virtual void SendTutorialBegin(Text tutorialId, Data eventData = {}) = 0;
  // The index stands before the id here and in SendAchievementStep.
  virtual void SendTutorialStep(Index stepIndex, Text tutorialId, Data eventData = {}) = 0;
  virtual void SendTutorialEnd(Text tutorialId, Data eventData = {}) = 0;
  virtual void SendTutorialSkip(Text tutorialId, Data eventData = {}) = 0;
  virtual void SendNotificationEnable(Data eventData = {}) = 0;
  virtual void SendNotificationClick(Text messageId, Data eventData = {}) = 0;
  virtual void SendChatMsgSent(Data eventData = {}) = 0;
  virtual void SendAchievementUnlocked(Text achievementId, Data eventData = {}) = 0;
  virtual void SendAchievementStep(Index stepIndex, Text achievementId, Data eventData = {}) = 0;
  virtual void SendUserSignUp(Text authNetwork, Data eventData = {}) = 0;
  // Four texts stand side by side, so two swapped arguments still compile. Keep the order type,
  // network, sender, recipient, which SendSocialAccept shares.
  virtual void SendSocialShare(Text shareType, Text socialNetwork, Text senderId, Text recipientId,
                               Data eventData = {}) = 0;
  virtual void SendSocialAccept(Text shareType, Text socialNetwork, Text senderId, Text recipientId,
                                Data eventData = {}) = 0;
  // The five ad calls take the same arguments in the same order, so a caller can pass one set
  // along from offer to action.
  virtual void SendAdOffer(bool rewarded, Text network, Text placementId, Data eventData = {}) = 0;
  virtual void SendAdStart(bool rewarded, Text network, Text placementId, Data eventData = {}) = 0;
  virtual void SendAdComplete(bool rewarded, Text network, Text placementId, Data eventData = {}) = 0;
  virtual void SendAdSkip(bool rewarded, Text network, Text placementId, Data eventData = {}) = 0;
  virtual void SendPostAdAction(bool rewarded, Text network, Text placementId, Data eventData = {}) = 0;
  virtual void SendStoreOpen(Text storeType, Data eventData = {}) = 0;
  virtual void SendStoreItemClick(Text storeType, Text itemId, Text itemName, Data eventData = {}) = 0;
  // The context comes first here, while SendItemAcquired puts the currency type before it. A float
  // holds about seven significant digits, so large prices lose their cents.
  virtual void SendIapTransaction(Text transactionContext, float price, Text itemId, Text itemType,
                                  Text level, Text transactionId, Data eventData = {}) = 0;
  virtual void SendItemAcquired(Text currencyType, Text transactionContext, float amount, Text itemId,
                                Text itemType, Text level, Text transactionId, Data eventData = {}) = 0;
};

}  // namespace morvane::sdk
