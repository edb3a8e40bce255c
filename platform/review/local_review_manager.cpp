/*
 * Gives out numbered tokens and takes each back at launch. Both calls settle their outcome at
 * once, and only its delivery through the promise waits for the script.
 */
#include "platform/review/local_review_manager.h"

#include "engine/core/log.h"

namespace morvane::platform {

Task<ReviewRequest> LocalReviewManager::RequestReviewFlow() {
  const Conduct conduct = script.Take("request");
  ReviewRequest request;
  // A missing store outranks a scripted failure, yet the scripted conduct is used up either way.
  if (!hasStore) {
    request.error = ReviewErrorCode::PlayStoreNotFound;
  } else if (conduct.fails) {
    request.error = ReviewErrorCode::ErrorRequestingFlow;
  } else {
    request.info.token = ++lastToken;
    unusedTokens.insert(lastToken);
  }
  const Promise<ReviewRequest> promise;
  script.Deliver(conduct, [promise, request] { promise.Set(request); });
  return promise.GetTask();
}

Task<ReviewErrorCode> LocalReviewManager::LaunchReviewFlow(ReviewInfo info) {
  const Conduct conduct = script.Take("launch");
  // The erase stands first, so a launch that is scripted to fail still uses up its token.
  const bool launched = unusedTokens.erase(info.token) > 0 && !conduct.fails;
  if (launched) Log::Info("Local review flow: this is where the store would show its form.");
  const Promise<ReviewErrorCode> promise;
  script.Deliver(conduct, [promise, launched] {
    promise.Set(launched ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow);
  });
  return promise.GetTask();
}

}  // namespace morvane::platform
