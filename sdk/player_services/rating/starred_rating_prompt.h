#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "sdk/player_services/rating/rating_prompt.h"

namespace morvane::sdk {

class StarRatingButton;

// A prompt whose rate button waits for a number of stars. Too few count as "don't ask me again".
class StarredRatingPrompt final : public SimpleRatingPrompt {
 public:
  void Describe(Fields& fields) override;
  void AskForRating(ResponseCallback callback) override;
  void OnWantToRate() override;

  // Gives the stars up to and including that one.
  void Toggle(const StarRatingButton& star);

 private:
  void FillStars(int count);

  std::vector<Ref<StarRatingButton>> starButtons;
  bool allowReview = false;
};

// One star of that prompt.
class StarRatingButton final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetFilled(bool filled) { fill->SetEnabled(filled); }

 private:
  void OnEnable() override { button->onClick.Add(this, &StarRatingButton::OnClick); }
  void OnDisable() override;
  void OnClick() { prompt->Toggle(*this); }

  Ref<StarredRatingPrompt> prompt;
  Ref<Button> button;
  Ref<Graphic> fill;
};

}  // namespace morvane::sdk
