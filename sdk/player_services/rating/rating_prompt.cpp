/*
 * Turns the first press on a rate prompt into one answer and holds it until the closing animation
 * has ended. A press goes through a virtual handler to `Answer`, which stores the response and
 * starts the animation; `OnClosed` then hands it to the callback.
 */
#include "sdk/player_services/rating/rating_prompt.h"

#include "engine/content/fields.h"

namespace morvane::sdk {
namespace {

constexpr char kClose[] = "close";

}  // namespace

void RatingPromptBase::Describe(Fields& fields) {
  fields.Required("animator", animator).Check([this] {
    return animator && !animator->HasParameter(kClose) ? "has no trigger \"close\"" : "";
  });
  fields.Method("OnClosed", this, &RatingPromptBase::OnClosed);
}

void RatingPromptBase::Answer(views::UserResponse response) {
  // A later press while the prompt closes changes nothing: rate, then ask later, still reports
  // `WillRate`.
  if (userResponse) return;
  userResponse = response;
  animator->SetTrigger(kClose);
}

void RatingPromptBase::OnClosed() {
  // The field is emptied before the callback runs. A prompt that closes without an answer reports
  // `WontRate`.
  std::exchange(userCallback, nullptr)(userResponse.value_or(views::UserResponse::WontRate));
}

void SimpleRatingPrompt::Describe(Fields& fields) {
  RatingPromptBase::Describe(fields);
  fields.Required("rateButton", rateButton);
  fields.Required("askLaterButton", askLaterButton);
  fields.Required("dontAskMeAgainButton", dontAskMeAgainButton);
}

void SimpleRatingPrompt::AskForRating(ResponseCallback callback) {
  RatingPromptBase::AskForRating(std::move(callback));
  // The handler is virtual, so a subclass that overrides it gets the press.
  rateButton->onClick.Add(this, &RatingPromptBase::OnWantToRate);
  askLaterButton->onClick.Add(this, &RatingPromptBase::OnDontWantToRate);
  dontAskMeAgainButton->onClick.Add(this, &RatingPromptBase::OnDontAskMeAgain);
}

}  // namespace morvane::sdk
