#pragma once

#include <optional>

#include "engine/animation/animator/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace morvane::sdk {

namespace views {

enum class UserResponse { WillRate, WontRate, DontAskMeAgain };

}  // namespace views

// The root of a rate prompt. An answer sets its animator's trigger "close", and the closing animation ends by
// calling `OnClosed`.
class RatingPromptBase : public Component {
 public:
  using ResponseCallback = Callback<views::UserResponse>;

  void Describe(Fields& fields) override;

  // The callback is given the first answer, once the prompt has closed.
  virtual void AskForRating(ResponseCallback callback) { userCallback = std::move(callback); }
  virtual void OnWantToRate() { Answer(views::UserResponse::WillRate); }
  virtual void OnDontWantToRate() { Answer(views::UserResponse::WontRate); }
  virtual void OnDontAskMeAgain() { Answer(views::UserResponse::DontAskMeAgain); }
  void OnClosed();

 private:
  void Answer(views::UserResponse response);

  Ref<Animator> animator;
  ResponseCallback userCallback;
  std::optional<views::UserResponse> userResponse;
};

// A prompt with a button for each answer.
class SimpleRatingPrompt : public RatingPromptBase {
 public:
  void Describe(Fields& fields) override;
  void AskForRating(ResponseCallback callback) override;

 protected:
  Ref<Button> rateButton;

 private:
  Ref<Button> askLaterButton;
  Ref<Button> dontAskMeAgainButton;
};

}  // namespace morvane::sdk
