/*
 * Activates the app with the Facebook SDK once the SDK is initialized: at once if it already is,
 * otherwise from InitCallback.
 */
#include "game/shell/boot/fb_manager.h"

#include "engine/core/backend.h"
#include "engine/core/time.h"
#include "platform/facebook/facebook.h"

namespace morvane::game {
namespace {

platform::IFacebook& Facebook() {
  return Backend<platform::IFacebook>::Get();
}

}  // namespace

void FBManager::Awake() {
  if (ClaimInstance()) Init();
}

void FBManager::Init() {
  if (Facebook().IsInitialized()) {
    Facebook().ActivateApp();
  } else {
    Facebook().Init(&InitCallback, &OnHideEngine);
  }
}

void FBManager::InitCallback() {
  if (Facebook().IsInitialized()) {
    Facebook().ActivateApp();
  } else {
    Log::Info("Failed to Initialize the Facebook SDK");
  }
}

void FBManager::OnHideEngine(bool isGameShown) {
  // A scale of 0 halts scaled time while the game is hidden; showing it again sets the scale to 1,
  // whatever it was before.
  Time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace morvane::game
