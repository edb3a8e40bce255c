#pragma once

#include <set>

#include "platform/review/review_manager.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for a store that shows no form, as a real one does once its quota is used up, and says so in the
// log. It launches only with information that it gave out, and only once. Its script's operations are
// "request" and "launch".
class LocalReviewManager final : public IReviewManager {
 public:
  Task<ReviewRequest> RequestReviewFlow() override;
  Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

  bool hasStore = true;
  StandInScript script;

 private:
  std::set<std::uint64_t> unusedTokens;
  std::uint64_t lastToken = 0;
};

}  // namespace morvane::platform
