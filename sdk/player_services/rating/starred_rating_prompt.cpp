/*
 * Makes the rate button of a prompt depend on a row of five stars. A press on a star calls
 * `Toggle`, which fills the row up to it, enables the button and compares the count with the
 * configured minimum. The rate press then passes as a rating or is answered as a refusal, by the
 * result of the last `Toggle`.
 */
#include "sdk/player_services/rating/starred_rating_prompt.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "sdk/player_services/rating/juralis.h"

namespace morvane::sdk {
namespace {

constexpr size_t kStarCount = 5;

}  // namespace

void StarredRatingPrompt::Describe(Fields& fields) {
  SimpleRatingPrompt::Describe(fields);
  fields.Required("starButtons", starButtons).Check([this] {
    return starButtons.size() != kStarCount ? "must list five stars" : "";
  });
}

void StarredRatingPrompt::AskForRating(ResponseCallback callback) {
  SimpleRatingPrompt::AskForRating(std::move(callback));
  FillStars(0);
  allowReview = false;
  rateButton->SetInteractable(false);
}

void StarredRatingPrompt::OnWantToRate() {
  allowReview ? SimpleRatingPrompt::OnWantToRate() : OnDontAskMeAgain();
}

void StarredRatingPrompt::Toggle(const StarRatingButton& star) {
  // Matches by address, so a star's place in the list, not on the screen, decides its count.
  const auto found = std::ranges::find(starButtons, &star, &Ref<StarRatingButton>::Get);
  if (found == starButtons.end())
    return Log::Error("Toggled StarRatingButton is not listed under starButtons.");

  // The third star is at index 2 and gives 3; with a minimum of 4, `allowReview` is then false.
  const int count = static_cast<int>(found - starButtons.begin()) + 1;
  rateButton->SetInteractable(true);
  allowReview = count >= Juralis::Config().minimumStarsRequired;
  FillStars(count);
}

void StarredRatingPrompt::FillStars(int count) {
  for (int i = 0; i < std::ssize(starButtons); ++i) starButtons[i]->SetFilled(i < count);
}

void StarRatingButton::Describe(Fields& fields) {
  fields.Required("prompt", prompt);
  fields.Required("button", button);
  fields.Required("fill", fill);
}

void StarRatingButton::OnDisable() {
  if (button) button->onClick.RemoveAll(this);
}

}  // namespace morvane::sdk
