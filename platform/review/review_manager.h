#pragma once

#include <cstdint>

#include "engine/core/task.h"

namespace morvane::platform {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

// The store's leave to launch its review flow once.
struct ReviewInfo {
  std::uint64_t token = 0;
};

// How a request for that leave ended. The information counts only without an error.
struct ReviewRequest {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  ReviewInfo info;
};

// The store's in-app review. The store decides whether the user sees a form, and never tells what came of it.
class IReviewManager {
 public:
  virtual ~IReviewManager() = default;

  virtual Task<ReviewRequest> RequestReviewFlow() = 0;
  // Done when the flow is over.
  virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace morvane::platform
